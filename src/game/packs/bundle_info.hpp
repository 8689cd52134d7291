#pragma once
// A bundle of packs, authored as content, with the template of its packs' list rows.

#include <memory>
#include <string>
#include <vector>

#include "engine/core/template.hpp"
#include "game/packs/pack_info.hpp"

namespace Korb::Pintara {

class BundleInfo {
 public:
  std::string bundleName;
  std::string bundleDescription;
  engine::Template packListItemTemplate;
  std::vector<std::shared_ptr<PackInfo>> packInfos;

  [[nodiscard]] const std::string& BundleName() const { return bundleName; }
  [[nodiscard]] const std::vector<std::shared_ptr<PackInfo>>& PackInfos() const { return packInfos; }
  [[nodiscard]] const engine::Template& PackListItemTemplate() const { return packListItemTemplate; }
};

}  // namespace Korb::Pintara
