#pragma once
// The left column: the network names, modes and channels of the current
// access points as one-click filters in three collapsible sections (one
// painted list, so thousands of names cost only the rows in view), the
// Automatic Filters menu and the identity line.

#include <QScrollArea>
#include <QWidget>

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "core/browser/SidebarModel.hpp"
#include "views/browser/TablePainter.hpp"

namespace orvanescope {

class OrvanescopeViewModel;
class PillButton;

// The three sections, painted. With the focus, Up and Down move a current
// item over the headers and rows, Space or Return presses it as a click does,
// and Left and Right close and open a section.
class SidebarSectionsView : public QWidget {
    Q_OBJECT
public:
    enum class Section { networkName, mode, channel };

    explicit SidebarSectionsView(OrvanescopeViewModel& vm, QWidget* parent = nullptr);

    bool isExpanded(Section section) const { return expanded_[static_cast<std::size_t>(section)]; }
    // Presses as a click would, for tests.
    void pressHeader(Section section);
    void pressRow(Section section, std::size_t index);

    struct Item {
        enum class Kind { header, row, divider };
        Kind kind = Kind::header;
        Section section = Section::networkName;
        std::size_t index = 0;  // row index within its section
        double top = 0;
        double height = 0;

        friend bool operator==(const Item&, const Item&) = default;
    };
    const std::vector<Item>& items() const { return items_; }
    // The item under a point, if any.
    const Item* itemAt(const QPointF& point) const;
    // The whole title of a row under a point whose title is cut.
    std::optional<QString> toolTipAt(const QPointF& point) const;

    QSize sizeHint() const override;

    // The item the keys move from, if any.
    std::optional<std::size_t> currentItem() const;

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    bool event(QEvent* event) override;
    QVariant inputMethodQuery(Qt::InputMethodQuery query) const override;

private:
    // What the current item is across relayouts: its kind, section and, for a row, its rowName.
    struct ItemKey {
        Item::Kind kind = Item::Kind::header;
        Section section = Section::networkName;
        std::string title;
        friend bool operator==(const ItemKey&, const ItemKey&) = default;
    };
    ItemKey keyOf(const Item& item) const;
    // What a row stands for: the name, mode or channel it filters by (the channel as its title).
    std::string rowName(Section section, std::size_t index) const;
    void setCurrent(std::size_t item);
    // Scrolls the sidebar to show the item.
    void showItem(std::size_t item);
    void press(const Item& item);
    QRectF itemBox(const Item& item) const;
    QRectF rowTextBox(const Item& item) const;
    static QFont rowFont();
    // Whether the items moved.
    bool relayout();
    // Relayout and repaint, each only when the counts changed what the sections show.
    void countsChanged();
    // Whether the rows' titles differ from those last shown; keeps the new ones.
    bool takeShownTitles();
    std::size_t rowCount(Section section) const;
    std::string rowTitle(Section section, std::size_t index) const;
    bool rowSelected(Section section, std::size_t index) const;

    OrvanescopeViewModel& vm_;
    std::array<bool, 3> expanded_{true, true, true};
    std::vector<Item> items_;
    double contentHeight_ = 0;
    std::optional<ItemKey> current_;
    // What the rows showed when the counts last changed: most scans leave it as it was.
    std::vector<std::string> shownNames_;
    std::vector<std::string> shownModes_;
    std::vector<int> shownChannels_;
    FontCache fonts_;
};

class SidebarFilterView : public QWidget {
    Q_OBJECT
public:
    explicit SidebarFilterView(OrvanescopeViewModel& vm, QWidget* parent = nullptr);

    SidebarSectionsView* sections() const { return sections_; }
    QScrollArea* scrollArea() const { return scroll_; }
    PillButton* automaticFiltersButton() const { return filtersButton_; }
    PillButton* demoBadge() const { return demoBadge_; }
    PillButton* versionBadge() const { return version_; }
    // Runs a menu item as choosing it would.
    void apply(AutomaticFilter filter);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    OrvanescopeViewModel& vm_;
    SidebarSectionsView* sections_ = nullptr;
    QScrollArea* scroll_ = nullptr;
    PillButton* filtersButton_ = nullptr;
    PillButton* demoBadge_ = nullptr;
    PillButton* version_ = nullptr;
};

}  // namespace orvanescope
