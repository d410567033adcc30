#pragma once
// Decodes the raw 802.11 element bytes of a beacon into display records.
//
// The titles and details written here are read back by the derivation rules,
// the scan pass, the demo data set and the inspector (the PMF word), so their
// wording is a contract: see InformationElementParser.cpp before changing any
// text.

#include <cstdint>
#include <span>
#include <vector>

#include "core/wifi/AccessPoint.hpp"

namespace orvanescope {

struct InformationElementParser {
    // The elements in byte order. An element whose payload runs past the end
    // ends the walk (earlier elements stay); a single trailing byte is ignored.
    // Pure and reentrant; the only shared state read is the vendor registry.
    static std::vector<InformationElement> parse(std::span<const std::uint8_t> bytes);
};

}  // namespace orvanescope
