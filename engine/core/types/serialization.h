// Described values to and from JSON.
//
// Reading populates: a member that the data lacks keeps its value, lists and maps are replaced, and null empties
// whatever can be empty. Enumerations are read from numbers or names (a list of names for flags) and written as
// numbers. A vector of fixed length takes a shorter list, or one number for all its places. Data of the wrong type
// throws DataError, and may leave the target partly filled.
#pragma once

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/asset.h"
#include "engine/core/types/type.h"

namespace Orvane {

class DataError : public std::exception {
 public:
  explicit DataError(std::string problem);

  const char* what() const noexcept override { return message.c_str(); }
  const std::string& Problem() const { return problem; }
  // The keys and indexes that lead to the fault, outermost first.
  const std::vector<std::string>& Path() const { return path; }
  void Under(std::string key);

 private:
  std::string problem;
  std::vector<std::string> path;
  std::string message;
};

// What a text in content may name without referring to it directly.
enum class NameKind { Asset, Bundle, Scene, Layer, SortingLayer };

// The plain context reads stored data: members go by their JSON keys, unknown keys are skipped, and nothing can refer
// to an asset or a scene object. The content loader overrides all of that.
class ReadContext {
 public:
  virtual ~ReadContext() = default;

  // In content, members go by their names, an unknown one is an error, and "type" picks the class behind a shared_ptr.
  virtual bool IsContent() const { return false; }
  // These two give something of the wanted class or throw DataError.
  virtual std::shared_ptr<Asset> FindAsset(const std::string& name, const TypeInfo& wanted);
  virtual Object* FindObject(const std::string& path, const std::type_info& wanted);
  // For a Shorthand: in the content build, throws DataError unless there is such a thing.
  virtual void CheckName(NameKind /*kind*/, const std::string& /*name*/) {}
};

void ReadValue(Value target, const Json& json, ReadContext& context);
void ReadMembers(Instance target, const Json& json, ReadContext& context);
// References to assets and scene objects are left out.
void WriteValue(Value source, Json& json);

// The text of a map's key, and back; reading throws DataError.
std::string KeyText(const Scalar& key);
Scalar ParseKey(const std::string& text, const ValueType& keyType);

namespace Detail {
void ParseInto(Value target, std::string_view text);
std::string Serialize(Value source);
}  // namespace Detail

template <class T>
void Populate(T& target, const Json& json) {
  ReadContext context;
  ReadValue(ValueOf(target), json, context);
}

template <class T>
T FromJson(const Json& json) {
  T value{};
  Populate(value, json);
  return value;
}

template <class T, class Tree = Json>
Tree ToJson(const T& value) {
  Tree json;
  WriteValue(ValueOf(value), json);
  return json;
}

// The same with text; text that is not JSON throws DataError too.
template <class T>
void PopulateFromText(T& target, std::string_view text) {
  Detail::ParseInto(ValueOf(target), text);
}

template <class T>
std::string ToJsonText(const T& value) {
  return Detail::Serialize(ValueOf(value));
}

// Throws DataError for text that is not JSON or is nested absurdly deep.
Json ParseJson(std::string_view text);

}  // namespace Orvane
