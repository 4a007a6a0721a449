/*
 * Loads the qtbase catalogue from Qt's own translations directory and installs it only if that
 * succeeds.
 */
#include "ui/czech_translations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

bool installCzechTranslations(QCoreApplication& app) {
    // Owned by the application, because installTranslator keeps just a pointer and the texts are
    // looked up later.
    auto* translator = new QTranslator(&app);
    if (!translator->load(QLocale(QLocale::Czech), QStringLiteral("qtbase"), QStringLiteral("_"),
                          QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        delete translator;
        return false;
    }
    return QCoreApplication::installTranslator(translator);
}
