#pragma once

class QCoreApplication;

// Loads Qt's own Czech texts (context menus of entries and text areas), whatever
// the user's locale. Returns false when the catalogue is not installed.
bool installCzechTranslations(QCoreApplication& app);
