#pragma once

#include <QString>
#include <string>

// The core keeps texts as UTF-8; widgets use QString.
inline std::string toUtf8(const QString& text) { return text.toStdString(); }
inline QString fromUtf8(const std::string& text) { return QString::fromStdString(text); }
