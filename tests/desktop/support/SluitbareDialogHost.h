#pragma once

// A scripted dialog host that ends as the program's host does (IDialogHostEinde): it shows
// through the GescripteDialogHost it wraps until Sluit, which closes the dialogs still open
// without an answer, shows none from then on and stops Einde().
//
//   GescripteDialogHost gescript;
//   SluitbareDialogHost host(gescript);
//   ... a worker asks through DialoogWachter::Vraag(host, ...) ...
//   host.Sluit();                     // the worker gets none

#include "desktop/dialogen/IDialogHost.h"
#include "desktop/dialogen/IDialogHostEinde.h"
#include "desktop/support/GescripteDialogHost.h"

#include <stop_token>
#include <vector>

namespace vdv::testhulp {

class SluitbareDialogHost final : public IDialogHost, public IDialogHostEinde {
public:
    explicit SluitbareDialogHost(GescripteDialogHost& gescript) : gescript_(gescript) {}

    void Toon(std::shared_ptr<DialoogViewModel> dialoog, std::function<void()> gesloten) override
    {
        if (sluitend_) {
            if (gesloten) gesloten();
            return;
        }
        gescript_.Toon(std::move(dialoog), std::move(gesloten));
    }

    void Sluit() override
    {
        ++Sluitingen;
        if (sluitend_) return;
        sluitend_ = true;
        for (const auto& d : std::vector(gescript_.Getoond)) {
            if (!d->IsGesloten()) d->sluit();
        }
        einde_.request_stop();
    }
    std::stop_token Einde() const override { return einde_.get_token(); }

    int Sluitingen = 0;

private:
    GescripteDialogHost& gescript_;
    std::stop_source einde_;
    bool sluitend_ = false;
};

} // namespace vdv::testhulp
