#pragma once
// The jigsaw's screen. However it is reached (its entry, the return from one of its levels, the
// back key on the board), it shows the jigsaw view with the current picture; once it has swiped
// away the view is hidden, so the next showing reads the pieces off afresh.

#include "ui/screens/screen.hpp"

namespace Korb::Pintara {

class JigsawScreen final : public Korb::Screen {
 protected:
  void OnShowing() override;
  void OnHiding() override;
};

}  // namespace Korb::Pintara
