#pragma once
// What reading the save file's "game" section had to leave out or change, gathered per member of
// the section so that each member costs one warning however many of its entries were damaged. Any
// problem at all means the file is kept beside as it was read before the next save replaces it.

#include <string>
#include <string_view>
#include <vector>

namespace Korb::Pintara {

class SaveSectionProblems {
 public:
  /// One more problem with `member` ("level_statuses", ...): `what` says what was left out or how
  /// a value was changed.
  void Add(std::string_view member, std::string what);
  [[nodiscard]] bool Empty() const { return members_.empty(); }
  /// How many problems `member` had.
  [[nodiscard]] int Count(std::string_view member) const;
  /// One warning per member: its first problem and how many more there were.
  void Report() const;

 private:
  struct Member {
    std::string name;
    std::string first;
    int count = 0;
  };
  std::vector<Member> members_;
};

}  // namespace Korb::Pintara
