#pragma once
// Titles the header bar "JIGSAW" on the jigsaw's screen (the header bar keeps what it had for
// screens it does not know).

#include "engine/core/component.hpp"
#include "engine/core/handle.hpp"
#include "engine/ui/label.hpp"

namespace Korb::Pintara {

class JigsawHeader final : public engine::Component {
 public:
  engine::Handle<engine::ui::Label> headerText;
  static constexpr const char* kTitle = "JIGSAW";

 protected:
  void Start() override;
};

}  // namespace Korb::Pintara
