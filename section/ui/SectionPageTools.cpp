#include "section/ui/SectionPageTools.h"

#include "components/ui/QtString.h"
#include "model/ProgramData.h"
#include "platform/Messages.h"
#include "platform/Services.h"
#include "section/SectionScene.h"

#include <algorithm>
#include <string>
#include <vector>

SectionPageTools::SectionPageTools(QWidget& window, TProgramData& data, InputTables* tables)
    : window_(window), data_(data), binding_(window), tables_(tables)
{
}

void SectionPageTools::BeginSession() { session_ = std::make_unique<SectionEditSession>(data_); }

bool SectionPageTools::StoreControls()
{
    try {
        session_->Buffer() = binding_.Store(session_->Buffer());
        return true;
    } catch (const EBoxEntryError& e) {
        Services::Messages().Error(e.what());
        if (auto* box = window_.findChild<QWidget*>(Q(e.Box())))
            box->setFocus(Qt::OtherFocusReason);
        return false;
    }
}

std::unique_ptr<SectionRec> SectionPageTools::DrawnSection() const
{
    // A box that holds no number keeps the value last stored; an unreadable cover takes the usual one.
    std::vector<std::string> unreadable;
    auto drawn = std::make_unique<SectionRec>(session_->Buffer());
    *drawn = binding_.Store(*drawn, &unreadable);
    if (std::find(unreadable.begin(), unreadable.end(), "XsectRebarCoverDataEdit") != unreadable.end())
        if (const std::optional<Real> cover = FallbackRebarCover(drawn->i_SectionType, data_.Units()))
            drawn->SectRebarCover = *cover;
    return drawn;
}
