#pragma once
// A button that opens a web link (scene configuration) in the system's browser; see
// engine/ui/open_url.hpp for what is opened and where a headless run records it.

#include <string>

#include "engine/core/component.hpp"

namespace Korb {

class OpenLinkButton : public engine::Component {
 public:
  std::string url;

 protected:
  void Start() override;
};

}  // namespace Korb
