/*
 * Checks how access points and network groups become table cells, row looks and the selection
 * writes of a click. Records start from one sample access point, are edited per case, and go
 * through the cell builders together with a column layout; the resulting cell holds a variant that
 * the tests unpack by its expected type. Access point rows come in a standalone and a child form,
 * while group rows combine the values of their members. Many expected numbers follow from the two
 * shared fixtures, so editing a fixture changes the outcome of several tests.
 */
#include "core/browser/TableCells.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace orvanescope {
namespace {

const std::string kDash = "\xE2\x80\x94";
// The layout matters to the cell builders as well: it supplies the bar width for the signal pill
// and decides which columns a whole row contains.
const TableColumnLayout kWide(2600, "Default");  // every column shown

// The values are picked to exercise formatting: 1200.5 is a rounding tie, a beacon interval of 100
// becomes 102 ms, and signal -61 against noise -92 gives a ratio of 31 dB. No annotation, hidden
// flag or current flag is set here.
WiFiAccessPoint sampleAP() {
    WiFiAccessPoint ap;
    ap.bssid = "a4:2b:b0:11:22:33";
    ap.ssid = "Harbor";
    ap.vendor = "Apple";
    ap.signal = -61;
    ap.noise = -92;
    ap.channel = 36;
    ap.band = WiFiBand::five;
    ap.width = ChannelWidth::eighty;
    ap.countryCode = "US";
    ap.mode = "802.11ax/ac/n/a";
    ap.generation = WiFiGeneration::wifi6;
    ap.security = WiFiSecurity::wpa3Personal;
    ap.maxRate = 1200.5;
    ap.beaconInterval = 100;
    ap.utilization = 45;
    ap.stations = 7;
    ap.colorHex = "#FF9500";
    return ap;
}

// Returns a reference into the cell, so a cell built inside the call expression may be used only
// until that full expression ends. Another kind of content throws with the column title in the
// message, which fails the test instead of dereferencing null.
const TextCell& textOf(const TableCell& cell) {
    const auto* text = std::get_if<TextCell>(&cell.content);
    if (text == nullptr) throw std::logic_error("not a text cell: " + std::string(title(cell.column)));
    return *text;
}

// The defaults cover the common cell, upright and limited to one line, so a row in an expectation
// table spells out these two flags only where it differs, as the generation column does.
TextLook look(FontWeight weight, bool mono, Tint color, bool italic = false, bool oneLine = true) {
    TextLook l;
    l.weight = weight;
    l.monospaced = mono;
    l.color = color;
    l.italic = italic;
    l.oneLine = oneLine;
    return l;
}

const Tint kPrimary{NamedColor::primary};
const Tint kSecondary{NamedColor::secondary};

struct TextExpectation {
    TableColumn column;
    std::string text;
    TextLook look;
};

TEST(TableCellsTest, StandaloneRowTextCells) {
    const WiFiAccessPoint ap = sampleAP();
    // The beacon text is the interval in units of 1.024 ms shown as a whole number: 100 * 1.024 =
    // 102.4, so "102 ms".
    const TextExpectation expected[] = {
        {TableColumn::bssid, "a4:2b:b0:11:22:33", look(FontWeight::regular, true, kPrimary)},
        {TableColumn::channel, "36", look(FontWeight::regular, true, kPrimary)},
        {TableColumn::channelWidth, "80 MHz", look(FontWeight::regular, false, kPrimary)},
        {TableColumn::band, "5 GHz", look(FontWeight::regular, false, kPrimary)},
        {TableColumn::maxRate, "1200 Mbps", look(FontWeight::regular, true, kPrimary)},  // %.0f rounds half to even
        {TableColumn::stations, "7 sta", look(FontWeight::regular, false, kSecondary)},
        {TableColumn::beacon, "102 ms", look(FontWeight::regular, false, kSecondary)},
        {TableColumn::countryCode, "US", look(FontWeight::regular, false, kPrimary)},
        {TableColumn::mode, "802.11ax/ac/n/a", look(FontWeight::regular, false, kPrimary)},
        {TableColumn::generation, "6", look(FontWeight::bold, false, kPrimary, false, false)},
        {TableColumn::security, "WPA3 (SAE)", look(FontWeight::regular, false, kPrimary)},
    };
    // Both row kinds are held to the same table, because for these columns the kind changes
    // neither the text nor the look. The name column, where they do differ, has its own test.
    for (TableRowKind kind : {TableRowKind::standalone, TableRowKind::child}) {
        for (const auto& e : expected) {
            const TableCell cell = accessPointCell(ap, kind, e.column, kWide);
            EXPECT_EQ(textOf(cell).text, e.text) << title(e.column);
            EXPECT_EQ(textOf(cell).look, e.look) << title(e.column);
            EXPECT_EQ(cell.alignment, e.column == TableColumn::generation ? CellAlignment::center
                                                                          : CellAlignment::leading);
        }
    }
}

TEST(TableCellsTest, AccessPointValueRules) {
    struct Case {
        const char* label;
        void (*edit)(WiFiAccessPoint&);
        TableColumn column;
        std::string text;
    };
    // A dash stands for a missing or unusable value, and the test for that comes before rounding.
    // A rate of 0.4 is above zero and prints as "0 Mbps", while 0 and -1 give the dash. For
    // stations, 0 is a real count and only an absent optional gives the dash.
    const Case cases[] = {
        {"rate 0", [](WiFiAccessPoint& a) { a.maxRate = 0; }, TableColumn::maxRate, kDash},
        {"rate 0.4", [](WiFiAccessPoint& a) { a.maxRate = 0.4; }, TableColumn::maxRate, "0 Mbps"},
        {"rate 1201", [](WiFiAccessPoint& a) { a.maxRate = 1201; }, TableColumn::maxRate, "1201 Mbps"},
        {"rate -1", [](WiFiAccessPoint& a) { a.maxRate = -1; }, TableColumn::maxRate, kDash},
        {"beacon 0", [](WiFiAccessPoint& a) { a.beaconInterval = 0; }, TableColumn::beacon, kDash},
        {"beacon 1", [](WiFiAccessPoint& a) { a.beaconInterval = 1; }, TableColumn::beacon, "1 ms"},
        {"beacon 100", [](WiFiAccessPoint& a) { a.beaconInterval = 100; }, TableColumn::beacon, "102 ms"},
        {"beacon -5", [](WiFiAccessPoint& a) { a.beaconInterval = -5; }, TableColumn::beacon, kDash},
        {"stations 0", [](WiFiAccessPoint& a) { a.stations = 0; }, TableColumn::stations, "0 sta"},
        {"stations absent", [](WiFiAccessPoint& a) { a.stations.reset(); }, TableColumn::stations, kDash},
        {"no country", [](WiFiAccessPoint& a) { a.countryCode.clear(); }, TableColumn::countryCode, kDash},
        {"no mode", [](WiFiAccessPoint& a) { a.mode.clear(); }, TableColumn::mode, kDash},
        {"unknown gen", [](WiFiAccessPoint& a) { a.generation = WiFiGeneration::unknown; }, TableColumn::generation, kDash},
        {"6E", [](WiFiAccessPoint& a) { a.generation = WiFiGeneration::wifi6e; }, TableColumn::generation, "6E"},
        {"7", [](WiFiAccessPoint& a) { a.generation = WiFiGeneration::wifi7; }, TableColumn::generation, "7"},
        {"not reported", [](WiFiAccessPoint& a) { a.security = WiFiSecurity::unknown; }, TableColumn::security,
         "Not reported"},
        {"channel 165", [](WiFiAccessPoint& a) { a.channel = 165; }, TableColumn::channel, "165"},
        {"width 320", [](WiFiAccessPoint& a) { a.width = ChannelWidth::threeTwenty; }, TableColumn::channelWidth,
         "320 MHz"},
        {"band 6", [](WiFiAccessPoint& a) { a.band = WiFiBand::six; }, TableColumn::band, "6 GHz"},
        {"mode with break", [](WiFiAccessPoint& a) { a.mode = "802.11\nax"; }, TableColumn::mode, "802.11 ax"},
    };
    for (const auto& c : cases) {
        // A fresh record for each case keeps one edit from leaking into the next.
        WiFiAccessPoint ap = sampleAP();
        c.edit(ap);
        EXPECT_EQ(textOf(accessPointCell(ap, TableRowKind::standalone, c.column, kWide)).text, c.text) << c.label;
    }
}

TEST(TableCellsTest, AccessPointBadgesAndAnnotations) {
    WiFiAccessPoint ap = sampleAP();
    // Asking the variant for the wrong type throws std::bad_variant_access, so these lines also
    // check which kind of cell a column produces.
    const auto vendor = std::get<VendorBadge>(accessPointCell(ap, TableRowKind::standalone, TableColumn::vendor, kWide).content);
    EXPECT_EQ(vendor.name, "Apple");
    EXPECT_EQ(vendor.dotColor, (Tint{NamedColor::gray}));
    const auto pill = std::get<SignalPill>(accessPointCell(ap, TableRowKind::standalone, TableColumn::signal, kWide).content);
    EXPECT_EQ(pill.text, "-61 dBm");
    EXPECT_EQ(pill.trackWidth, 28);
    // The ratio is signal minus noise: -61 - (-92) = 31.
    const auto snr = std::get<SNRBadge>(accessPointCell(ap, TableRowKind::standalone, TableColumn::snr, kWide).content);
    EXPECT_EQ(snr.text, "31 dB");
    const auto load = std::get<UtilizationBadge>(accessPointCell(ap, TableRowKind::child, TableColumn::bssLoad, kWide).content);
    EXPECT_EQ(load.text, "45%");
    // Clearing the optional still yields a utilization badge rather than a text cell; the badge
    // itself reports that it has no value.
    ap.utilization.reset();
    EXPECT_FALSE(std::get<UtilizationBadge>(accessPointCell(ap, TableRowKind::child, TableColumn::bssLoad, kWide).content).hasValue);

    struct Note {
        const char* annotations;
        Symbol symbol;
    };
    // The rule is whether the string is empty, with no trimming: a single space already counts as
    // an annotation and shows the tag.
    const Note notes[] = {{"", {"circle.slash", 10, {NamedColor::secondary, 0.4}}},
                          {" ", {"tag.fill", 10, {NamedColor::blue}}},
                          {"check the mesh", {"tag.fill", 10, {NamedColor::blue}}}};
    for (const auto& n : notes) {
        ap.annotations = n.annotations;
        for (TableRowKind kind : {TableRowKind::standalone, TableRowKind::child}) {
            EXPECT_EQ(std::get<SymbolCell>(accessPointCell(ap, kind, TableColumn::annotations, kWide).content).symbol,
                      n.symbol)
                << "'" << n.annotations << "'";
        }
    }
}

TEST(TableCellsTest, AccessPointNameCell) {
    struct Case {
        const char* label;
        const char* ssid;
        bool hidden, current;
        TableRowKind kind;
        std::string text;
        TextLook look;
        double indent;
    };
    const Tint blue{NamedColor::blue};
    // The hidden flag wins over a stored name, so "Secret" is not shown. An empty name without the
    // flag gets the same replacement text but stays upright. Child rows ignore the bold and italic
    // variants: being current changes just their colour, and being hidden just their text. Each
    // control character becomes one space, so "a\tb\nc" reads "a b c".
    const Case cases[] = {
        {"standalone", "Harbor", false, false, TableRowKind::standalone, "Harbor", look(FontWeight::medium, false, kPrimary), 0},
        {"standalone current", "Harbor", false, true, TableRowKind::standalone, "Harbor", look(FontWeight::bold, false, blue), 0},
        {"standalone empty ssid", "", false, false, TableRowKind::standalone, "Hidden Network",
         look(FontWeight::medium, false, kPrimary), 0},
        {"standalone hidden", "", true, false, TableRowKind::standalone, "Hidden Network",
         look(FontWeight::medium, false, kPrimary, true), 0},
        {"standalone hidden named", "Secret", true, true, TableRowKind::standalone, "Hidden Network",
         look(FontWeight::bold, false, blue, true), 0},
        {"child", "Harbor", false, false, TableRowKind::child, "Harbor", look(FontWeight::regular, false, kSecondary), 16},
        {"child current", "Harbor", false, true, TableRowKind::child, "Harbor", look(FontWeight::regular, false, blue), 16},
        {"child hidden", "", true, false, TableRowKind::child, "Hidden Network", look(FontWeight::regular, false, kSecondary), 16},
        {"control characters", "a\tb\nc", false, false, TableRowKind::standalone, "a b c",
         look(FontWeight::medium, false, kPrimary), 0},
    };
    for (const auto& c : cases) {
        WiFiAccessPoint ap = sampleAP();
        ap.ssid = c.ssid;
        ap.isHidden = c.hidden;
        ap.isCurrentNetwork = c.current;
        const auto name = std::get<NameCell>(accessPointCell(ap, c.kind, TableColumn::name, kWide).content);
        EXPECT_EQ(name.text, c.text) << c.label;
        EXPECT_EQ(name.look, c.look) << c.label;
        EXPECT_EQ(name.indent, c.indent) << c.label;
        EXPECT_FALSE(name.hasExpanderSlot) << c.label;
        EXPECT_FALSE(name.expander) << c.label;
    }
}

TEST(TableCellsTest, LockByRowKindAndSecurity) {
    for (WiFiSecurity security : allCases<WiFiSecurity>()) {
        WiFiAccessPoint ap = sampleAP();
        ap.security = security;
        // Security that was not reported is treated like an open network here: neither shows a
        // lock. Every other enumerator does, so a newly added one is expected to show a lock
        // unless this condition is extended.
        const bool locked = security != WiFiSecurity::open && security != WiFiSecurity::unknown;
        const auto standalone = std::get<NameCell>(accessPointCell(ap, TableRowKind::standalone, TableColumn::name, kWide).content);
        const auto child = std::get<NameCell>(accessPointCell(ap, TableRowKind::child, TableColumn::name, kWide).content);
        // These have to be fatal assertions, since the optionals are dereferenced below and doing
        // that on an empty one is undefined behaviour.
        ASSERT_EQ(standalone.lock.has_value(), locked) << rawValue(security);
        ASSERT_EQ(child.lock.has_value(), locked) << rawValue(security);
        if (locked) {
            EXPECT_EQ(*standalone.lock, (Symbol{"lock.fill", 9, {NamedColor::secondary}}));
            EXPECT_EQ(*child.lock, (Symbol{"lock.fill", 8, {NamedColor::secondary, 0.7}}));
        }
        EXPECT_EQ(textOf(accessPointCell(ap, TableRowKind::standalone, TableColumn::security, kWide)).text,
                  rawValue(security));
    }
}

TEST(TableCellsTest, RowCellsFollowTheShownColumns) {
    const WiFiAccessPoint ap = sampleAP();
    const TableColumnLayout narrow(800, "Default");
    const auto cells = accessPointRowCells(ap, TableRowKind::standalone, narrow);
    ASSERT_EQ(cells.size(), 12u);
    // Index 5 belongs to the ratio column when every column is shown. At this width that column is
    // dropped, not left as an empty cell, so channel moves up from index 6.
    EXPECT_EQ(cells[5].column, TableColumn::channel);
    const auto all = accessPointRowCells(ap, TableRowKind::child, kWide);
    ASSERT_EQ(all.size(), 17u);
    for (std::size_t i = 0; i < all.size(); ++i) EXPECT_EQ(all[i].column, kAllTableColumns[i]);
    const NetworkGroup group{"Harbor", "Harbor", {ap}};
    // Group rows and access point rows must yield the same number of cells for a given layout,
    // otherwise the columns of a parent and its children would not line up.
    EXPECT_EQ(groupRowCells(group, narrow).size(), 12u);
    EXPECT_EQ(groupRowCells(group, kWide).size(), 17u);
}

TEST(TableCellsTest, RowLooks) {
    WiFiAccessPoint ap = sampleAP();
    const Color orange = Color::fromHex("#FF9500");
    struct Case {
        TableRowKind kind;
        bool selected;
        std::optional<Tint> background;
    };
    // Selection takes precedence over the row's own shade. A child row has a black tint when
    // unselected and a stronger accent when selected, 0.25 against 0.2; an unselected standalone
    // row has no background at all, which is an empty optional and not a transparent tint.
    const Case cases[] = {
        {TableRowKind::child, true, Tint{NamedColor::accent, 0.25}},
        {TableRowKind::child, false, Tint{NamedColor::black, 0.12}},
        {TableRowKind::standalone, true, Tint{NamedColor::accent, 0.2}},
        {TableRowKind::standalone, false, std::nullopt},
    };
    for (const auto& c : cases) {
        const RowLook row = accessPointRowLook(ap, c.kind, c.selected);
        EXPECT_EQ(row.background, c.background);
        EXPECT_EQ(row.barColor, orange);
        EXPECT_EQ(row.verticalMargin, 3);
    }
    ap.colorHex = "#12345";  // five digits: black
    EXPECT_EQ(accessPointRowLook(ap, TableRowKind::standalone, false).barColor, (Color{0, 0, 0, 1}));

    const NetworkGroup empty{"k", "k", {}};
    // A group with no members must still produce a complete look, including a bar colour. Its
    // margin is 3.5, half a point more than that of access point rows.
    EXPECT_EQ(groupRowLook(empty, false).barColor, Color::fromHex("#30D158"));
    EXPECT_EQ(groupRowLook(empty, false).background, std::nullopt);
    EXPECT_EQ(groupRowLook(empty, true).background, (Tint{NamedColor::accent, 0.2}));
    EXPECT_EQ(groupRowLook(empty, true).verticalMargin, 3.5);
}

// Group rows -------------------------------------------------------------

std::vector<WiFiAccessPoint> threeMemberRecords() {
    std::vector<WiFiAccessPoint> members;
    for (int i = 0; i < 3; ++i) {
        WiFiAccessPoint ap = sampleAP();
        ap.bssid = "a4:2b:b0:11:22:3" + std::to_string(i);
        // The members are spread so that combining them is visible: signals -50, -60, -70;
        // channels 36, 40, 6; rates 100, 200, 300; loads 10, 20, 30; station counts 0, 1, 2. The
        // strongest signal comes first, but the highest rate and the lowest channel come last.
        ap.signal = -50 - 10 * i;
        ap.channel = i == 2 ? 6 : 36 + 4 * i;
        ap.band = i == 2 ? WiFiBand::twoPointFour : WiFiBand::five;
        ap.width = i == 2 ? ChannelWidth::twenty : ChannelWidth::eighty;
        ap.vendor = i == 1 ? "eero" : "Apple";
        ap.maxRate = 100.0 * (i + 1);
        ap.utilization = 10 * (i + 1);
        ap.stations = i;
        ap.colorHex = i == 0 ? "#007AFF" : "#FF0000";
        members.push_back(ap);
    }
    return members;
}

NetworkGroup threeMembers() { return {"Harbor", "Harbor", threeMemberRecords()}; }

TEST(TableCellsTest, GroupRowTextCells) {
    const NetworkGroup group = threeMembers();
    // Lists are sorted by value with duplicates removed: channels 36, 40, 6 read "6, 36, 40", and
    // the two 80 MHz members appear once. The rate is the highest, 300, and the station counts add
    // up, 0 + 1 + 2 = 3. Differing addresses are replaced by a placeholder with its own look.
    const TextExpectation expected[] = {
        {TableColumn::bssid, "<Multiple values>", look(FontWeight::medium, true, {NamedColor::cyan, 0.85}, true)},
        {TableColumn::channel, "6, 36, 40", look(FontWeight::regular, true, kPrimary)},
        {TableColumn::channelWidth, "20 MHz, 80 MHz", look(FontWeight::regular, false, kPrimary)},
        {TableColumn::band, "2.4 GHz, 5 GHz", look(FontWeight::regular, false, kPrimary)},
        {TableColumn::maxRate, "300 Mbps", look(FontWeight::regular, true, kPrimary)},
        {TableColumn::stations, "3 sta", look(FontWeight::regular, false, kSecondary)},
        {TableColumn::beacon, "102 ms", look(FontWeight::regular, false, kSecondary)},
        {TableColumn::countryCode, "US", look(FontWeight::regular, false, kPrimary)},
        {TableColumn::mode, "802.11ax/ac/n/a", look(FontWeight::regular, false, kPrimary)},
        {TableColumn::generation, "6", look(FontWeight::bold, false, kPrimary, false, false)},
        {TableColumn::security, "WPA3 (SAE)", look(FontWeight::regular, false, kPrimary)},
    };
    for (const auto& e : expected) {
        const TableCell cell = groupCell(group, e.column, kWide);
        EXPECT_EQ(textOf(cell).text, e.text) << title(e.column);
        EXPECT_EQ(textOf(cell).look, e.look) << title(e.column);
    }
    // Two of the three members share a vendor, which is listed once.
    EXPECT_EQ(std::get<VendorBadge>(groupCell(group, TableColumn::vendor, kWide).content).name, "Apple, eero");
    EXPECT_EQ(std::get<SignalPill>(groupCell(group, TableColumn::signal, kWide).content).text, "-50 dBm");
    // The ratio belongs to the member whose signal is shown: -50 - (-92) = 42.
    EXPECT_EQ(std::get<SNRBadge>(groupCell(group, TableColumn::snr, kWide).content).text, "42 dB");
    // The load is the mean of the members: (10 + 20 + 30) / 3 = 20.
    EXPECT_EQ(std::get<UtilizationBadge>(groupCell(group, TableColumn::bssLoad, kWide).content).text, "20%");
}

TEST(TableCellsTest, GroupRowValueRules) {
    struct Case {
        const char* label;
        void (*edit)(WiFiAccessPoint&);
        TableColumn column;
        std::string text;
    };
    // An empty mode is the exception among these columns: an access point row shows a dash for it,
    // a group row shows nothing. As in access point rows, counts of zero are kept apart from
    // absent counts.
    const Case cases[] = {
        {"no rate", [](WiFiAccessPoint& a) { a.maxRate = 0; }, TableColumn::maxRate, kDash},
        {"no counts", [](WiFiAccessPoint& a) { a.stations.reset(); }, TableColumn::stations, kDash},
        {"zero counts", [](WiFiAccessPoint& a) { a.stations = 0; }, TableColumn::stations, "0 sta"},
        {"no generation", [](WiFiAccessPoint& a) { a.generation = WiFiGeneration::unknown; }, TableColumn::generation,
         kDash},
        {"6E", [](WiFiAccessPoint& a) { a.generation = WiFiGeneration::wifi6e; }, TableColumn::generation, "6E"},
        {"no mode", [](WiFiAccessPoint& a) { a.mode.clear(); }, TableColumn::mode, ""},  // blank, no dash
        {"no country", [](WiFiAccessPoint& a) { a.countryCode.clear(); }, TableColumn::countryCode, kDash},
        {"no beacon", [](WiFiAccessPoint& a) { a.beaconInterval = 0; }, TableColumn::beacon, kDash},
    };
    for (const auto& c : cases) {
        std::vector<WiFiAccessPoint> members = threeMemberRecords();
        // The edit goes to all members, since a value left in one of them could still supply the
        // group's text and hide the rule being tested.
        for (auto& ap : members) c.edit(ap);
        const NetworkGroup group{"Harbor", "Harbor", members};
        EXPECT_EQ(textOf(groupCell(group, c.column, kWide)).text, c.text) << c.label;
    }
    const NetworkGroup empty{"k", "k", {}};
    // With no members there is no security value to show, and the cell falls back to the dash
    // instead of reading a first element.
    EXPECT_EQ(textOf(groupCell(empty, TableColumn::security, kWide)).text, kDash);
    EXPECT_EQ(std::get<SymbolCell>(groupCell(threeMembers(), TableColumn::annotations, kWide).content).symbol,
              (Symbol{"circle.slash", 10, {NamedColor::secondary, 0.4}}));
    std::vector<WiFiAccessPoint> annotatedMembers = threeMemberRecords();
    annotatedMembers[0].annotations = "note";  // the group cell ignores members' notes
    const NetworkGroup annotated{"Harbor", "Harbor", annotatedMembers};
    EXPECT_EQ(std::get<SymbolCell>(groupCell(annotated, TableColumn::annotations, kWide).content).symbol.name,
              "circle.slash");
}

TEST(TableCellsTest, SingleMemberGroup) {
    const NetworkGroup group{"Harbor", "Harbor", {sampleAP()}};
    // This is a copy on purpose: the cell is a temporary, and a reference into it would dangle
    // after this statement.
    const TextCell bssid = textOf(groupCell(group, TableColumn::bssid, kWide));
    EXPECT_EQ(bssid.text, "a4:2b:b0:11:22:33");
    EXPECT_EQ(bssid.look, look(FontWeight::medium, true, kSecondary));
    const auto name = std::get<NameCell>(groupCell(group, TableColumn::name, kWide).content);
    // The slot is kept though there is nothing to expand, so that names of groups with one member
    // and with several start at the same position.
    EXPECT_TRUE(name.hasExpanderSlot);
    EXPECT_FALSE(name.expander);
}

TEST(TableCellsTest, GroupNameCell) {
    const Tint blue{NamedColor::blue};
    struct Case {
        const char* label;
        std::string name;
        bool current, expanded, secure;
        std::size_t members;
        TextLook look;
        const char* chevron;
    };
    // The chevron needs at least two members: with one, there is none in either the expanded or
    // the collapsed state. Being current selects bold and blue; the hidden name adds italics
    // independently of that, and turns the colour secondary only while the group is not current.
    const Case cases[] = {
        {"plain", "Harbor", false, true, true, 3, look(FontWeight::semibold, false, kPrimary), "chevron.down"},
        {"collapsed", "Harbor", false, false, true, 3, look(FontWeight::semibold, false, kPrimary), "chevron.right"},
        {"current", "Harbor", true, true, true, 2, look(FontWeight::bold, false, blue), "chevron.down"},
        {"hidden", "Hidden Network", false, true, false, 2, look(FontWeight::semibold, false, kSecondary, true),
         "chevron.down"},
        {"hidden current", "Hidden Network", true, true, false, 2, look(FontWeight::bold, false, blue, true),
         "chevron.down"},
        {"one member", "Harbor", false, true, true, 1, look(FontWeight::semibold, false, kPrimary), nullptr},
        {"one member collapsed", "Harbor", false, false, true, 1, look(FontWeight::semibold, false, kPrimary), nullptr},
    };
    for (const auto& c : cases) {
        std::vector<WiFiAccessPoint> members = threeMemberRecords();
        // This cuts the three records down to the wanted count. The count must stay between 1 and
        // 3: back() below needs an element, and growing the vector would append default records
        // instead of fixtures.
        members.resize(c.members);
        for (auto& ap : members) ap.security = c.secure ? WiFiSecurity::wpa2Personal : WiFiSecurity::open;
        // The flag goes on the last member, so the group has to look beyond its first one to find
        // that it is current.
        members.back().isCurrentNetwork = c.current;
        // The members are not marked hidden and keep their own names, so in the hidden cases it is
        // the group's name that brings the italics.
        const NetworkGroup group{c.name, c.name, members, c.expanded};
        const auto name = std::get<NameCell>(groupCell(group, TableColumn::name, kWide).content);
        EXPECT_EQ(name.text, c.name) << c.label;
        EXPECT_EQ(name.look, c.look) << c.label;
        EXPECT_EQ(name.indent, 0) << c.label;
        EXPECT_TRUE(name.hasExpanderSlot) << c.label;
        if (c.chevron) {
            // The fatal check protects the dereference on the next line.
            ASSERT_TRUE(name.expander) << c.label;
            EXPECT_EQ(*name.expander, (Symbol{c.chevron, 9, {NamedColor::secondary}, true})) << c.label;
        } else {
            EXPECT_FALSE(name.expander) << c.label;
        }
        EXPECT_EQ(name.lock.has_value(), c.secure) << c.label;
        if (name.lock) {
            EXPECT_EQ(*name.lock, (Symbol{"lock.fill", 8.5, {NamedColor::secondary}}));
        }
    }
    // One open member among secure ones takes the lock away.
    std::vector<WiFiAccessPoint> mixedMembers = threeMemberRecords();
    // The lock requires every member to be secured; a member with unreported security counts
    // against it just as an open one does.
    mixedMembers[1].security = WiFiSecurity::unknown;
    const NetworkGroup mixed{"Harbor", "Harbor", mixedMembers};
    EXPECT_FALSE(std::get<NameCell>(groupCell(mixed, TableColumn::name, kWide).content).lock);
}

TEST(TableCellsTest, ClickWrites) {
    using Target = SelectionWrite::Target;
    const NetworkGroup group = threeMembers();
    // Comparing whole vectors makes order and repetition part of the contract: group, then access
    // point, then the same group again. The access point is the first member, which in this
    // fixture also has the strongest signal.
    EXPECT_EQ(groupRowClickWrites(group),
              (std::vector<SelectionWrite>{{Target::groupId, "Harbor"},
                                           {Target::accessPointId, "a4:2b:b0:11:22:30"},
                                           {Target::groupId, "Harbor"}}));
    const NetworkGroup empty{"Gone", "Gone", {}};
    // Without a member there is no access point to select, so a single group write remains.
    EXPECT_EQ(groupRowClickWrites(empty), (std::vector<SelectionWrite>{{Target::groupId, "Gone"}}));

    WiFiAccessPoint hidden = sampleAP();
    hidden.isHidden = true;
    // An access point row writes in the other order, its own address first. The group written is
    // the one for hidden networks although the record still carries the name "Harbor", so the id
    // follows the hidden flag.
    EXPECT_EQ(accessPointRowClickWrites(hidden),
              (std::vector<SelectionWrite>{{Target::accessPointId, "a4:2b:b0:11:22:33"},
                                           {Target::groupId, "Hidden Network"}}));
}

}  // namespace
}  // namespace orvanescope
