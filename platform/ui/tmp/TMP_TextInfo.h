#pragma once
#include <cstdint>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

namespace ui {

class TMP_Text;

struct TMP_CharacterInfo {
  char32_t character = 0;
  int index = 0;         // position in the source text (UTF-8 bytes)
  int stringLength = 0;  // bytes of the source the character came from
  int lineNumber = 0;
  int pageNumber = 0;
  int vertexIndex = 0;
  int materialReferenceIndex = 0;
  bool isVisible = false;
  float pointSize = 0, scale = 0;
  float origin = 0, xAdvance = 0;
  float ascender = 0, baseLine = 0, descender = 0;
  engine::Vector3 topLeft, bottomLeft, topRight, bottomRight;
  engine::Color32 color{255, 255, 255, 255};
};

struct TMP_LineInfo {
  int characterCount = 0, visibleCharacterCount = 0, spaceCount = 0, wordCount = 0;
  int firstCharacterIndex = 0, firstVisibleCharacterIndex = 0, lastCharacterIndex = 0, lastVisibleCharacterIndex = 0;
  float length = 0, lineHeight = 0, ascender = 0, baseline = 0, descender = 0, maxAdvance = 0, width = 0;
};

// One mesh of the text: four vertices per visible character (bottom left, top left, top right, bottom right).
struct TMP_MeshInfo {
  int vertexCount = 0;
  std::vector<engine::Vector3> vertices;
  std::vector<engine::Vector2> uvs0;
  std::vector<engine::Color32> colors32;
  std::vector<int32_t> triangles;
  void Clear() {
    vertexCount = 0;
    vertices.clear();
    uvs0.clear();
    colors32.clear();
    triangles.clear();
  }
};

// The result of laying out a text.
struct TMP_TextInfo {
  const TMP_Text* textComponent = nullptr;
  int characterCount = 0, spaceCount = 0, wordCount = 0, linkCount = 0, lineCount = 0, pageCount = 0;
  int materialCount = 1;
  std::vector<TMP_CharacterInfo> characterInfo;
  std::vector<TMP_LineInfo> lineInfo;
  std::vector<TMP_MeshInfo> meshInfo = std::vector<TMP_MeshInfo>(1);
  void Clear() {
    characterCount = spaceCount = wordCount = linkCount = lineCount = pageCount = 0;
    characterInfo.clear();
    lineInfo.clear();
    for (auto& m : meshInfo) m.Clear();
  }
  void ClearMeshInfo(bool) {
    for (auto& m : meshInfo) m.Clear();
  }
};

enum class TMP_VertexDataUpdateFlags {
  None = 0, Vertices = 1, Uv0 = 2, Uv2 = 4, Uv4 = 8, Colors32 = 16, All = 255
};

}  // namespace ui
