/*
 * Holds the codes and type descriptions that the reader works with. The enumerations are one byte
 * wide because they are read straight from the stream, so their values must not change. A Type is
 * a tree, through members and elements, that says what a class or an array is expected to contain.
 */
#pragma once

#include <bit>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// The published binary format for graphs of objects, [MS-NRBF], in which games are saved.
namespace pipkin::Thornmere::Nrbf {

static_assert(std::endian::native == std::endian::little,
              "numbers are copied to and from the stream as they are");

inline constexpr int32_t kMajorVersion = 1;
inline constexpr int32_t kMinorVersion = 0;

enum class Record : uint8_t {
  SerializationHeader = 0,
  ClassWithId = 1,
  SystemClassWithMembers = 2,
  ClassWithMembers = 3,
  SystemClassWithMembersAndTypes = 4,
  ClassWithMembersAndTypes = 5,
  BinaryObjectString = 6,
  BinaryArray = 7,
  MemberPrimitiveTyped = 8,
  MemberReference = 9,
  ObjectNull = 10,
  MessageEnd = 11,
  BinaryLibrary = 12,
  ObjectNullMultiple256 = 13,
  ObjectNullMultiple = 14,
  ArraySinglePrimitive = 15,
  ArraySingleObject = 16,
  ArraySingleString = 17,
};

// The reader rejects anything above PrimitiveArray, so that has to stay the last.
enum class MemberType : uint8_t {
  Primitive,
  String,
  Object,
  SystemClass,
  Class,
  ObjectArray,
  StringArray,
  PrimitiveArray,
};

// The kinds with offsets come last, which lets the reader recognise them with one comparison.
enum class ArrayType : uint8_t { Single, Jagged, Rectangular, SingleOffset, JaggedOffset, RectangularOffset };

// None also serves the reader as the sign that a full record follows instead of a bare value.
enum class Primitive : uint8_t {
  None = 0,
  Boolean = 1,
  Byte = 2,
  Char = 3,
  Decimal = 5,
  Double = 6,
  Int16 = 7,
  Int32 = 8,
  Int64 = 9,
  SByte = 10,
  Single = 11,
  TimeSpan = 12,
  DateTime = 13,
  UInt16 = 14,
  UInt32 = 15,
  UInt64 = 16,
};

// A type as a stream describes it.
struct Type {
  // Owns neither the name nor the type, so both must outlive it.
  struct Member {
    std::string_view name;
    const Type* type;
  };

  MemberType kind;
  std::string name;
  Primitive primitive = Primitive::None;
  std::vector<Member> members;    // Of a class.
  const Type* element = nullptr;  // Of an array.
};

}  // namespace pipkin::Thornmere::Nrbf
