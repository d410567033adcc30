#pragma once
// What the two snapshot sheets share: their text styles, plain-text labels in
// a named colour, a segmented picker, the file choice (replaceable, so that
// tests never wait on a dialog) and the atomic text write.

#include <QPushButton>
#include <QString>
#include <QStringList>
#include <QWidget>

#include <functional>
#include <initializer_list>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "core/browser/TableCells.hpp"
#include "core/wifi/Color.hpp"
#include "views/common/PlainLabel.hpp"
#include "views/common/SegmentedPicker.hpp"

class QLabel;

namespace orvanescope {

// The platform text styles, as pixel sizes.
namespace textStyle {
inline constexpr double title3 = 15;
inline constexpr double callout = 12;
inline constexpr double subheadline = 11;
inline constexpr double caption = 10;
inline constexpr double caption2 = 10;
}  // namespace textStyle


// A button with a symbol before its text. Prominent buttons carry the accent.
QPushButton* makeSymbolButton(std::string_view symbol, const QString& text, bool prominent, QWidget* parent);
void setSymbolButton(QPushButton* button, std::string_view symbol, const QString& text);
// Fixes the button's width at the widest of its labels, so that a confirmation ("Copied!")
// moves nothing; the button is left showing the first label.
struct SymbolLabel {
    std::string_view symbol;
    QString text;
};
void fixSymbolButtonWidth(QPushButton* button, std::initializer_list<SymbolLabel> labels);

// One request for a file: to open an existing one, or a place to save.
struct FileChoice {
    enum class Mode { open, save };
    Mode mode = Mode::open;
    QString title;
    QString proposedName;
    QString acceptLabel;
    QStringList nameFilters;
    // Modal choices block the sheet until they close; the others leave it usable.
    bool modal = true;
};

// Shows the choice and calls `chosen` with the path once, only when the user
// confirmed one; never blocks the caller.
using FileChooser =
    std::function<void(QWidget* parent, const FileChoice& choice, std::function<void(const QString& path)> chosen)>;
FileChooser dialogFileChooser();

// Every save of the sheets: the text is written aside and moved into place,
// replacing an existing file (writeFileAtomically). None once it is there;
// else what the sheet shows, "Could not save "<file name>": <the system's
// reason>", and an existing file stays byte for byte as it was.
std::optional<QString> saveTextFile(const QString& path, const std::string& text);

}  // namespace orvanescope
