#pragma once

// The file pickers of the engine-side platform services: they finish at once without a
// path. The desktop layer wraps the platform service and supplies real ones.

#include "core/interfaces/IPlatformService.h"

namespace vdv {

class GeenKiezers : public IPlatformService {
public:
    std::optional<std::string> PickFile(std::string_view, const std::vector<std::string>&) override { return {}; }
    std::optional<std::string> PickFolder(std::string_view) override { return {}; }
    std::optional<std::string> PickSaveFile(std::string_view, std::string_view,
                                            const std::vector<std::string>&) override
    {
        return {};
    }
};

} // namespace vdv
