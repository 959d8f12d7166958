#pragma once

// The dialog host of tests: it records every dialog it is asked to show and answers as
// the test says, either at once (Antwoord) or later (BeantwoordOpen). Nothing is drawn.
//
//   GescripteDialogHost host;
//   host.Antwoord = [](DialoogViewModel& d) { static_cast<BevestigDialogViewModel&>(d).ja(); };
//   dienst.VerwijderNotitie(...);           // shows a BevestigDialog through the host
//   EXPECT_EQ(host.Getoond.size(), 1u);

#include "desktop/dialogen/IDialogHost.h"

#include <QObject>
#include <functional>
#include <memory>
#include <vector>

namespace vdv::testhulp {

class GescripteDialogHost final : public IDialogHost {
public:
    // Answers a dialog the moment it is shown; without it the dialog stays open.
    std::function<void(DialoogViewModel&)> Antwoord;
    // When false, the host has no owner window: nothing is shown and the caller goes on
    // unanswered, as the real host does without a main window.
    bool HeeftEigenaar = true;

    std::vector<std::shared_ptr<DialoogViewModel>> Getoond;

    void Toon(std::shared_ptr<DialoogViewModel> dialoog, std::function<void()> gesloten) override
    {
        if (!HeeftEigenaar) {
            if (gesloten) gesloten();
            return;
        }
        Getoond.push_back(dialoog);
        // The connection belongs to the host, not to the dialog: a `gesloten` that holds the
        // dialog (to read its answer) would otherwise keep the dialog alive through its own
        // connection, and both would outlive the test.
        QObject::connect(
            dialoog.get(), &DialoogViewModel::gesloten, &verbindingen_,
            [gesloten] {
                if (gesloten) gesloten();
            },
            Qt::SingleShotConnection);
        if (Antwoord) Antwoord(*dialoog);
    }

    // Answers the dialogs still open, oldest first.
    void BeantwoordOpen(const std::function<void(DialoogViewModel&)>& antwoord)
    {
        for (auto& d : Getoond) {
            if (!d->IsGesloten()) antwoord(*d);
        }
    }

    template <class T> T* Laatste() const { return Getoond.empty() ? nullptr : dynamic_cast<T*>(Getoond.back().get()); }

private:
    QObject verbindingen_;
};

} // namespace vdv::testhulp
