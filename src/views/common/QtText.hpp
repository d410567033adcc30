#pragma once
// UTF-8 core text to Qt and back.

#include <QString>

#include <string>
#include <string_view>

namespace orvanescope {

inline QString toQString(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}
inline std::string toStdString(const QString& text) { return text.toUtf8().toStdString(); }

// A text for a widget that reads "&" as its mnemonic marker (buttons, check
// boxes, group titles, menu items, tabs): every "&" is doubled, so the text
// shows as written instead of underlining the next letter.
inline QString literalText(QString text) { return text.replace(QLatin1Char('&'), QStringLiteral("&&")); }
inline QString literalText(std::string_view text) { return literalText(toQString(text)); }
inline QString literalText(const char* text) { return literalText(QString::fromUtf8(text)); }

}  // namespace orvanescope
