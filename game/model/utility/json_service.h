// Writes described objects to JSON files, and reads them from text resources that ship with the game. Failures throw:
// std::system_error for a file, DataError for anything else.
#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "engine/core/files.h"
#include "engine/core/types/serialization.h"

namespace Orvane::Solitaire {

class JsonService {
 public:
  // Gives null for a name that it does not know.
  using Loader = std::function<std::shared_ptr<FileAsset>(const std::string& name)>;

  explicit JsonService(Loader load) : load(std::move(load)) {}

  template <class T>
  static void Serialize(const T& objectToSerialize, const std::filesystem::path& savePath) {
    SaveFile(savePath, ToJsonText(objectToSerialize));
  }

  template <class T>
  static T Deserialize(const FileAsset& json) {
    T value{};
    PopulateFromText(value, json.ReadBytes());
    return value;
  }

  // The resource's name is the path from "Assets" on.
  template <class T>
  T Deserialize(const std::string& loadPath) const {
    const std::size_t start = loadPath.find("Assets");
    const auto json = start != std::string::npos ? load(loadPath.substr(start)) : nullptr;
    if (!json) throw DataError("there is no text resource at " + loadPath);
    return Deserialize<T>(*json);
  }

 private:
  Loader load;
};

}  // namespace Orvane::Solitaire
