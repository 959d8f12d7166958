#pragma once

// One chart in the person side bar: the stored chart, whether it is shielded (the chart
// itself protected, or a person of a combined chart in a locked folder) and whether it
// lies in the person's own folder. The row's label and place come with the person list.

#include "core/enums/ChartType.h"
#include "core/models/entiteiten/Radix.h"

#include <memory>

namespace vdv {

class KaartRij {
public:
    KaartRij(std::shared_ptr<Radix> radix, bool isAfgeschermd, bool eigenMap)
        : radix_(std::move(radix)), isAfgeschermd_(isAfgeschermd), eigenMap_(eigenMap)
    {
    }

    const std::shared_ptr<Radix>& Kaart() const noexcept { return radix_; }
    int Id() const noexcept { return radix_ ? radix_->Id : 0; }
    ChartType Type() const noexcept { return radix_ ? radix_->Type : ChartType::Geboortekaart; }
    bool IsAfgeschermd() const noexcept { return isAfgeschermd_; }
    bool IsEigenMap() const noexcept { return eigenMap_; }

private:
    std::shared_ptr<Radix> radix_;
    bool isAfgeschermd_;
    bool eigenMap_;
};

} // namespace vdv
