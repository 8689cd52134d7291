#pragma once
// The view of the popup "login_calendar" (login_calendar_popup.hpp): a panel with the title, a
// line on how the week works, the seven days (four over three, the seventh twice as wide) and the
// claim button; a close button in the corner and the back key close it.

namespace Korb {
struct SceneParts;
}

namespace Korb::Pintara {

void BuildLoginCalendarPopup(Korb::SceneParts& parts);

}  // namespace Korb::Pintara
