/*
 * Writes faulty data files and checks that the error names the file, the line and in most cases
 * the key.
 */
#include "engine/data/data_file.h"

#include <gmock/gmock.h>

#include "support/scratch_folder.h"

namespace lanista {

TEST(DataFile, FaultsNameTheFileAndLine) {
  const std::pair<const char*, const char*> cases[] = {
      {"# Prices\n[cow]\nprice = = 3\n", "prices.toml:3:"},
      {"\n[cow]\n\nprice = 'cheap'\n", "prices.toml:4: expected a whole number for price"},
      {"\n[cow]\nprice = 2.5\n", "prices.toml:3: expected a whole number"},
      {"\n[cow]\n", "prices.toml:2: price is missing"},
      {"[cow]\nprice = 1\nprize = 2\n", "prices.toml:3: prize is not known here"},
  };
  const ScratchFolder folder;
  for (const auto& [content, error] : cases) {
    const std::string path = folder.Write("prices.toml", content);
    // Loading and reading are wrapped together because the cases differ in kind: broken syntax, a
    // wrong type, a missing key and an unknown one.
    const auto read = [&] {
      const DataNode file = DataNode::Load(path);
      file["cow"].AllowOnly({"price"});
      return file["cow"]["price"].AsInt();
    };
    EXPECT_THAT(read, testing::ThrowsMessage<std::runtime_error>(testing::HasSubstr(error)));
  }
}

}  // namespace lanista
