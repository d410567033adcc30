#pragma once
// Keeps every text the painted views cut while it lives.

#include <vector>

#include "views/common/TextFit.hpp"

namespace orvanescope::testing {

class ElisionRecorder {
public:
    ElisionRecorder() {
        setElisionObserver([this](const ElidedText& cut) { cuts.push_back(cut); });
    }
    ~ElisionRecorder() { setElisionObserver({}); }
    ElisionRecorder(const ElisionRecorder&) = delete;
    ElisionRecorder& operator=(const ElisionRecorder&) = delete;

    std::vector<ElidedText> cuts;
};

}  // namespace orvanescope::testing
