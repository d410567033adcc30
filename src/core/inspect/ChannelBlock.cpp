#include "core/inspect/ChannelBlock.hpp"

#include <algorithm>
#include <optional>
#include <span>

namespace orvanescope {

namespace {

// A 20 MHz channel's edges lie 10 MHz, two channel numbers, from its centre.
constexpr double kHalfChannel = 2;

// Channel numbers a block of this width spans, from its first 20 MHz
// channel to one past its last.
long long numbersSpanned(ChannelWidth width) {
    switch (width) {
        case ChannelWidth::twenty: break;
        case ChannelWidth::forty: return 8;
        case ChannelWidth::eighty: return 16;
        case ChannelWidth::oneSixty: return 32;
        case ChannelWidth::threeTwenty: return 64;
    }
    return 4;
}

// The first channel of the block of `span` numbers, aligned from `origin`,
// that holds `channel` (floor division: channels below the origin too).
long long alignedStart(long long channel, long long origin, long long span) {
    const long long offset = channel - origin;
    const long long index = offset >= 0 ? offset / span : -((-offset + span - 1) / span);
    return origin + index * span;
}

ChannelBlock blockFrom(long long first, long long span) {
    const auto low = static_cast<double>(first) - kHalfChannel;
    return {low, low + static_cast<double>(span)};
}

ChannelBlock block24(int channel, ChannelWidth width) {
    const int primary = std::clamp(channel, 1, 14);
    if (primary == 14) return {kChannel14Place - kHalfChannel, kChannel14Place + kHalfChannel};
    if (width == ChannelWidth::twenty) return primaryChannelBlock(primary);
    const int secondary = primary <= 7 ? primary + 4 : primary - 4;
    return {std::min(primary, secondary) - kHalfChannel, std::max(primary, secondary) + kHalfChannel};
}

ChannelWidth narrower(ChannelWidth width) {
    switch (width) {
        case ChannelWidth::twenty:
        case ChannelWidth::forty: break;
        case ChannelWidth::eighty: return ChannelWidth::forty;
        case ChannelWidth::oneSixty: return ChannelWidth::eighty;
        case ChannelWidth::threeTwenty: return ChannelWidth::oneSixty;
    }
    return ChannelWidth::twenty;
}

struct ChannelRange {
    long long first;
    long long last;
};

// The runs of 20 MHz channels that blocks are made of: a block never spans a gap of the band.
constexpr ChannelRange kRanges5[] = {{36, 64}, {100, 144}, {149, 177}};
constexpr ChannelRange kRanges6[] = {{1, 233}};

// The aligned block of `span` numbers holding `channel`, when it lies within one of the ranges.
std::optional<ChannelBlock> planBlock(long long channel, long long origin, long long span,
                                      std::span<const ChannelRange> ranges) {
    const long long first = alignedStart(channel, origin, span);
    const long long last = first + span - 4;
    for (const ChannelRange& range : ranges) {
        if (first >= range.first && last <= range.last) return blockFrom(first, span);
    }
    return std::nullopt;
}

ChannelBlock block5(int channel, ChannelWidth width) {
    // The band holds nothing wider than 160 MHz; a block that the plan does not have is narrowed.
    for (ChannelWidth w = width == ChannelWidth::threeTwenty ? ChannelWidth::oneSixty : width;
         w != ChannelWidth::twenty; w = narrower(w)) {
        if (auto block = planBlock(channel, channel >= 149 ? 149 : 36, numbersSpanned(w), kRanges5)) return *block;
    }
    return primaryChannelBlock(channel);
}

ChannelBlock block6(int channel, ChannelWidth width) {
    if (width == ChannelWidth::threeTwenty) {
        // Two overlapping plans: 1–61, 65–125, 129–189 and 33–93, 97–157, 161–221.
        constexpr long long kSpan = 64;
        if (alignedStart(channel, 1, kSpan) <= 129) {
            if (auto block = planBlock(channel, 1, kSpan, kRanges6)) return *block;
        }
        if (auto block = planBlock(channel, 33, kSpan, kRanges6)) return *block;
        width = ChannelWidth::oneSixty;
    }
    for (ChannelWidth w = width; w != ChannelWidth::twenty; w = narrower(w)) {
        if (auto block = planBlock(channel, 1, numbersSpanned(w), kRanges6)) return *block;
    }
    return primaryChannelBlock(channel);
}

// The announced block where it is one the plan offers this primary channel.
std::optional<ChannelBlock> announcedBlock(WiFiBand band, int channel, ChannelWidth width, int center) {
    const long long c = center;
    const long long primary = channel;
    if (band == WiFiBand::twoPointFour && width == ChannelWidth::forty) {
        // The secondary channel four above or below, both inside 1 … 13.
        if (primary < 1 || primary > 13 || (c != primary + 2 && c != primary - 2)) return std::nullopt;
        const long long secondary = 2 * c - primary;
        if (secondary < 1 || secondary > 13) return std::nullopt;
        return ChannelBlock{static_cast<double>(c) - 4, static_cast<double>(c) + 4};
    }
    if (band == WiFiBand::six && width == ChannelWidth::threeTwenty) {
        // Centres 31, 95, 159 (the lower plan) and 63, 127, 191 (the upper), the primary among its channels.
        if (c < 31 || c > 191 || (c - 31) % 32 != 0 || primary < c - 30 || primary > c + 30) return std::nullopt;
        return blockFrom(c - 30, 64);
    }
    return std::nullopt;
}

}  // namespace

ChannelBlock primaryChannelBlock(int channel) {
    return {static_cast<double>(channel) - kHalfChannel, static_cast<double>(channel) + kHalfChannel};
}

ChannelBlock channelBlock(WiFiBand band, int channel, ChannelWidth width, std::optional<int> announcedCenter) {
    if (announcedCenter) {
        if (auto block = announcedBlock(band, channel, width, *announcedCenter)) return *block;
    }
    switch (band) {
        case WiFiBand::twoPointFour: return block24(channel, width);
        case WiFiBand::five: return block5(channel, width);
        case WiFiBand::six: return block6(channel, width);
        case WiFiBand::all: break;
    }
    return primaryChannelBlock(channel);
}

}  // namespace orvanescope
