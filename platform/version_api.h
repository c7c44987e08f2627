#pragma once
// Stand-ins for the system's version API. The executable's version block (the published
// VS_VERSIONINFO layout: 16-bit lengths and types, UTF-16LE keys, every node on a 32-bit
// boundary) lives in an ELF section of its own, kVersionSectionName; these functions find
// that section through the section table of the file on disk. On failure they return
// 0 / false and leave a code for GetLastError (platform/sys_error.h).
#include <cstdint>
#include <string>

// The section that holds the block. The build's version/ folder writes it under this name.
inline constexpr const char* kVersionSectionName = ".vs_version_info";

// The size in bytes of the file's version block; 0 when the file cannot be read, is no
// ELF file or holds no block. handle, when given, is set to 0.
uint32_t GetFileVersionInfoSizeW(const std::u16string& fileName, uint32_t* handle);
// Copies the file's whole version block into data (len bytes there). False when the
// file has no readable block or len is smaller than the block.
bool GetFileVersionInfoW(const std::u16string& fileName, uint32_t handle, uint32_t len, void* data);
// Looks up subBlock in a block copied by GetFileVersionInfoW: "\" gives the fixed file
// information, "\VarFileInfo\Translation" the translation array, and
// "\StringFileInfo\<table>\<key>" a string value. Names compare without regard to case.
// On success *buffer points into block at the value and *len is its length (characters
// including the closing NUL for a text value, bytes for a binary one).
bool VerQueryValueW(const void* block, const std::u16string& subBlock, void** buffer, uint32_t* len);
