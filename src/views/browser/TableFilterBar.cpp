/*
 * Lays out the filter controls and keeps them in step with the view model in a loop: a press or an
 * edit writes a property, and the property's signal runs the refresh method that redraws the
 * control. The look of a chip or menu button therefore comes from the model, not from the click.
 * Band and security chips are created once and refilled by index, while count chips are added and
 * deleted as the width and the counts change. A resize updates the count chips first and then
 * decides which line holds the search field, because the chips are part of the width being
 * measured.
 */
#include "views/browser/TableFilterBar.hpp"

#include <QHBoxLayout>
#include <QLineEdit>
#include <QMenu>
#include <QPainter>
#include <QResizeEvent>
#include <QVBoxLayout>

#include "app/OrvanescopeViewModel.hpp"
#include "core/browser/FilterBarModel.hpp"
#include "views/common/Fonts.hpp"
#include "views/common/FocusRing.hpp"
#include "views/common/Palette.hpp"
#include "views/common/PillButton.hpp"
#include "views/common/QtText.hpp"
#include "views/common/RoundedPanel.hpp"

namespace orvanescope {

namespace {
const PillStyle kMenuStyle{Tint{NamedColor::controlBackground}, std::nullopt, 6, 3, 5, false, false};

// An unselected chip has no background, so the panel of its group shows through. The other values
// are the same in both states.
PillStyle chipStyle(bool selected) {
    return PillStyle{selected ? std::optional<Tint>(kSelectedChipBackground) : std::nullopt, std::nullopt, 7, 2.5, 4,
                     false, false};
}

PillContent chipContent(std::string_view text, bool selected) {
    PillContent content;
    content.segments.push_back({std::string(text), chipLook(selected)});
    return content;
}

// The row layout belongs to the panel, so callers add their chips through the panel's layout().
RoundedPanel* chipGroup(QWidget* parent) {
    auto* panel = new RoundedPanel(Tint{NamedColor::controlBackground}, 5, parent);
    auto* row = new QHBoxLayout(panel);
    row->setContentsMargins(2, 2, 2, 2);
    row->setSpacing(2);
    return panel;
}
}  // namespace

TableFilterBar::TableFilterBar(OrvanescopeViewModel& vm, QWidget* parent) : QWidget(parent), vm_(vm) {
    auto* lines = new QVBoxLayout(this);
    lines->setContentsMargins(10, 5, 10, 5);
    lines->setSpacing(5);
    auto* row = new QHBoxLayout;
    row->setSpacing(10);
    lines->addLayout(row);
    // A bar too narrow for one row sets the search field on a second line, every control whole.
    secondLine_ = new QHBoxLayout;
    // The stretch holds the search field at the right when it moves here. A layout with nothing
    // but a stretch counts as empty, so the unused line adds no height or spacing.
    secondLine_->addStretch(1);
    lines->addLayout(secondLine_);
    firstLine_ = row;

    presetButton_ = new PillButton(PillContent{}, kMenuStyle, this);
    auto* presetMenu = new QMenu(presetButton_);
    const auto presets = columnPresetItems();
    for (std::size_t i = 0; i < presets.size(); ++i) {
        // The index is captured by value because the loop variable changes; choosePreset looks the
        // item up again.
        presetMenu->addAction(literalText(presets[i].title), this, [this, i] { choosePreset(i); });
    }
    connect(presetButton_, &QAbstractButton::clicked, this, [this, presetMenu] {
        // popup() returns at once, and the mapped point is the button's lower left corner, so the
        // menu opens just beneath it.
        presetMenu->popup(presetButton_->mapToGlobal(QPoint(0, presetButton_->height())));
    });
    row->addWidget(presetButton_);

    organizationButton_ = new PillButton(PillContent{}, kMenuStyle, this);
    auto* organizationMenu = new QMenu(organizationButton_);
    const auto organizations = organizationMenuItems();
    for (std::size_t i = 0; i < organizations.size(); ++i) {
        organizationMenu->addAction(literalText(organizations[i].title), this, [this, i] { chooseOrganization(i); });
    }
    connect(organizationButton_, &QAbstractButton::clicked, this, [this, organizationMenu] {
        organizationMenu->popup(organizationButton_->mapToGlobal(QPoint(0, organizationButton_->height())));
    });
    row->addWidget(organizationButton_);

    row->addWidget(makeVerticalDivider(16, this));
    RoundedPanel* bands = chipGroup(this);
    // Qualified, because bandChips alone names the accessor here. Only the bands and their order
    // matter at this point: refreshChips fills the buttons by position, so the function has to
    // give the same order for every selection.
    for (const BandChip& chip : orvanescope::bandChips(std::nullopt)) {
        auto* button = new PillButton(bands);
        const WiFiBand band = chip.band;
        connect(button, &QAbstractButton::clicked, this, [this, band] { vm_.setSelectedBandFilter(band); });
        bands->layout()->addWidget(button);
        bandChips_.push_back(button);
    }
    row->addWidget(bands);

    row->addWidget(makeVerticalDivider(16, this));
    RoundedPanel* security = chipGroup(this);
    for (const FilterChip& chip : orvanescope::securityChips("")) {
        auto* button = new PillButton(security);
        // The handler outlives the chip list of this loop, so it owns a copy of the text.
        const std::string text(chip.text);
        connect(button, &QAbstractButton::clicked, this, [this, text] {
            // The current filter is read at the press, not when the button is made, because the
            // result depends on both the filter in force and the chip pressed.
            vm_.setSelectedSecurityFilter(securityFilterAfterPress(vm_.selectedSecurityFilter(), text));
        });
        security->layout()->addWidget(button);
        securityChips_.push_back(button);
    }
    row->addWidget(security);

    // The group holds the divider together with the chips, so hiding it leaves no stray line. The
    // inner row holds nothing but chips, which lets telemetryChips() and refreshTelemetry() find
    // them as its direct children.
    telemetryGroup_ = new QWidget(this);
    auto* groupRow = new QHBoxLayout(telemetryGroup_);
    groupRow->setContentsMargins(0, 0, 0, 0);
    groupRow->setSpacing(10);
    groupRow->addWidget(makeVerticalDivider(16, telemetryGroup_));
    telemetryRow_ = new QWidget(telemetryGroup_);
    auto* chipsRow = new QHBoxLayout(telemetryRow_);
    chipsRow->setContentsMargins(0, 0, 0, 0);
    chipsRow->setSpacing(6);
    groupRow->addWidget(telemetryRow_);
    row->addWidget(telemetryGroup_);

    row->addStretch(1);

    auto* searchBox = new RoundedPanel(Tint{NamedColor::controlBackground}, 5, this);
    searchBox_ = searchBox;
    searchBox->setOutline(Tint{NamedColor::secondary, 0.2});
    auto* searchRow = new QHBoxLayout(searchBox);
    searchRow->setContentsMargins(6, 3, 6, 3);
    searchRow->setSpacing(4);
    PillContent glass;
    glass.symbol = Symbol{"magnifyingglass", 11, {NamedColor::secondary}};
    auto* glassIcon = new PillButton(glass, PillStyle{}, searchBox);
    glassIcon->setInteractive(false);
    searchRow->addWidget(glassIcon);
    search_ = new QLineEdit(searchBox);
    search_->setPlaceholderText(QStringLiteral("Filter"));
    search_->setFont(systemFont(11));
    search_->setFrame(false);
    search_->setFixedWidth(140);
    search_->setAttribute(Qt::WA_MacShowFocusRect, false);
    // The field has no frame of its own: its rounded box wears the focus ring.
    setFocusRingTarget(search_, searchBox);
    // The field's own base colour would cover the rounded box behind it.
    QPalette fieldPalette = search_->palette();
    fieldPalette.setColor(QPalette::Base, Qt::transparent);
    search_->setPalette(fieldPalette);
    // textEdited fires for the user's typing but not for setText, so refreshSearch() can write the
    // field without sending the text back to the view model.
    connect(search_, &QLineEdit::textEdited, this, [this](const QString& text) { vm_.setSearchText(toStdString(text)); });
    searchRow->addWidget(search_);
    PillContent clear;
    clear.symbol = Symbol{"xmark.circle.fill", 10, {NamedColor::secondary}};
    clearSearch_ = new PillButton(clear, PillStyle{}, searchBox);
    connect(clearSearch_, &QAbstractButton::clicked, this, [this] { vm_.setSearchText(std::string()); });
    searchRow->addWidget(clearSearch_);
    row->addWidget(searchBox);

    connect(&vm_, &OrvanescopeViewModel::columnPresetChanged, this, &TableFilterBar::refreshMenus);
    connect(&vm_, &OrvanescopeViewModel::organizationModeChanged, this, &TableFilterBar::refreshMenus);
    connect(&vm_, &OrvanescopeViewModel::selectedBandFilterChanged, this, &TableFilterBar::refreshChips);
    connect(&vm_, &OrvanescopeViewModel::selectedBandSetChanged, this, &TableFilterBar::refreshChips);
    connect(&vm_, &OrvanescopeViewModel::selectedSecurityFilterChanged, this, &TableFilterBar::refreshChips);
    connect(&vm_, &OrvanescopeViewModel::searchTextChanged, this, &TableFilterBar::refreshSearch);
    for (auto signal : {&OrvanescopeViewModel::filteredAccessPointsChanged, &OrvanescopeViewModel::groupedNetworksChanged,
                        &OrvanescopeViewModel::currentAccessPointsChanged}) {
        connect(&vm_, signal, this, &TableFilterBar::refreshTelemetry);
    }
    // The buttons start with empty content, and signals report only later changes, so each part is
    // filled once here.
    refreshMenus();
    refreshChips();
    refreshTelemetry();
    refreshSearch();
}

void TableFilterBar::choosePreset(std::size_t item) {
    const auto presets = columnPresetItems();
    // An index past the end of the list is ignored.
    if (item < presets.size()) vm_.setColumnPreset(std::string(presets[item].key));
}

void TableFilterBar::chooseOrganization(std::size_t item) {
    const auto organizations = organizationMenuItems();
    if (item < organizations.size()) vm_.setOrganizationMode(organizations[item].mode);
}

QList<PillButton*> TableFilterBar::telemetryChips() const {
    // isHidden() tells whether the group itself was hidden, not whether it is on screen, so the
    // chips are also found before the window is shown.
    if (telemetryGroup_->isHidden()) return {};
    return telemetryRow_->findChildren<PillButton*>(QString(), Qt::FindDirectChildrenOnly);
}

void TableFilterBar::refreshMenus() {
    PillContent preset;
    preset.symbol = Symbol{"tablecells", 11, {NamedColor::primary}};
    // The label shows the key itself ("RF"), not the item's title.
    preset.segments.push_back({vm_.columnPreset(), makeLook(12, FontWeight::regular, {NamedColor::primary})});
    preset.trailingSymbol = Symbol{"chevron.up.chevron.down", 8, {NamedColor::primary}};
    presetButton_->setContent(preset);

    const NetworkOrganizationMode mode = vm_.organizationMode();
    PillContent organization;
    organization.symbol = Symbol{std::string(organizationIcon(mode)), 11, {NamedColor::primary}};
    organization.trailingSymbol = Symbol{"chevron.up.chevron.down", 8, {NamedColor::primary}};
    organizationButton_->setContent(organization);
    organizationButton_->setToolTip(toQString(rawValue(mode)));
}

void TableFilterBar::refreshChips() {
    // While a set of bands holds, no single chip stands for it.
    const auto bands = orvanescope::bandChips(vm_.selectedBandSet() ? std::nullopt
                                                                    : std::optional(vm_.selectedBandFilter()));
    // Both lengths bound the loop, so neither list is read past its end if they differ.
    for (std::size_t i = 0; i < bands.size() && i < bandChips_.size(); ++i) {
        bandChips_[i]->setContent(chipContent(bands[i].chip.text, bands[i].chip.isSelected));
        bandChips_[i]->setPillStyle(chipStyle(bands[i].chip.isSelected));
    }
    const auto security = orvanescope::securityChips(vm_.selectedSecurityFilter());
    for (std::size_t i = 0; i < security.size() && i < securityChips_.size(); ++i) {
        securityChips_[i]->setContent(chipContent(security[i].text, security[i].isSelected));
        securityChips_[i]->setPillStyle(chipStyle(security[i].isSelected));
    }
}

// Existing chip buttons are reused by position and only the difference is created or deleted,
// which spares the layout a rebuild on every change of the counts.
void TableFilterBar::refreshTelemetry() {
    const std::vector<TelemetryChip> chips = orvanescope::telemetryChips(
        barWidth_, vm_.filteredAccessPoints().size(), vm_.groupedNetworks().size(), vm_.currentAccessPoints());
    telemetryGroup_->setVisible(!chips.empty());
    const QList<PillButton*> existing =
        telemetryRow_->findChildren<PillButton*>(QString(), Qt::FindDirectChildrenOnly);
    // With 5 buttons and 3 chips this deletes the buttons at 3 and 4. Their pointers stay in the
    // list, but the loop below stops at chips.size() and does not touch them. Deleting a widget
    // also takes it out of its layout.
    for (qsizetype i = static_cast<qsizetype>(chips.size()); i < existing.size(); ++i) delete existing[i];
    const PillStyle style{Tint{NamedColor::controlBackground}, std::nullopt, 6, 2.5, 4, false, false};
    for (std::size_t i = 0; i < chips.size(); ++i) {
        PillContent content;
        content.symbol = chips[i].symbol;
        content.segments = chips[i].segments;
        content.spacing = chips[i].spacing;
        const auto index = static_cast<qsizetype>(i);
        // With 2 buttons and 4 chips the first two are refilled and two are appended. Children are
        // found in the order they were added, so the position in the list matches the position on
        // screen.
        PillButton* chip = index < existing.size() ? existing[index] : nullptr;
        if (chip == nullptr) {
            chip = new PillButton(content, style, telemetryRow_);
            chip->setInteractive(false);
            telemetryRow_->layout()->addWidget(chip);
        } else {
            chip->setContent(content);
        }
    }
}

void TableFilterBar::refreshSearch() {
    const QString text = toQString(vm_.searchText());
    // setText moves the cursor to the end, so setting the same text again would make the cursor
    // jump while the user types in the middle of a word.
    if (search_->text() != text) search_->setText(text);
    clearSearch_->setVisible(!text.isEmpty());
}

void TableFilterBar::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    const double width = event->size().width();
    // A change of height alone does not affect the count chips.
    if (width != barWidth_) {
        barWidth_ = width;
        refreshTelemetry();
    }
    // Comes after refreshTelemetry(), which may have changed the width the first line needs.
    placeSearch(event->size().width());
}

// Moves the search box between the lines by comparing the room inside the margins with the width
// of everything on one line.
void TableFilterBar::placeSearch(int width) {
    const QMargins margins = layout()->contentsMargins();
    const int room = width - margins.left() - margins.right();
    const bool onFirstLine = firstLine_->indexOf(searchBox_) >= 0;
    // The sum is the same wherever the box is, so the two moves share one threshold and cannot
    // alternate at a fixed width. If the first line needs 900 with the box, it needs 720 without
    // it when the box is 170 wide, and 720 + 10 + 170 gives 900 again. With side margins of 10 the
    // box moves down below a bar width of 920.
    const int oneLine = firstLine_->sizeHint().width() +
                        (onFirstLine ? 0 : firstLine_->spacing() + searchBox_->sizeHint().width());
    if (onFirstLine && room < oneLine) {
        // removeWidget only detaches the box from the layout; it stays a child of the bar and
        // keeps its text.
        firstLine_->removeWidget(searchBox_);
        secondLine_->addWidget(searchBox_);
    } else if (!onFirstLine && room >= oneLine) {
        secondLine_->removeWidget(searchBox_);
        firstLine_->addWidget(searchBox_);
    }
}

void TableFilterBar::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), qColor(NamedColor::windowBackground, palette()));
}

}  // namespace orvanescope
