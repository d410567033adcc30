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

}  // namespace orvanescope
