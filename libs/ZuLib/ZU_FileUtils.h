#pragma once

#include <string>

#ifdef _WIN32
inline constexpr char PathDelimiter = '\\';
#else
inline constexpr char PathDelimiter = '/';
#endif

// True only for an existing file: a folder or an empty path counts as missing.
bool FileExists(const std::string& path);

// folder + separator + name, without doubling a separator that folder already ends in.
std::string JoinPath(const std::string& folder, const std::string& name);

// The path made absolute against the current directory; an empty path stays empty.
std::string ExpandFileName(const std::string& path);

// Appends line and CR LF to the file, creating it when missing. Failures raise EInOutError with the
// platform's description.
void AppendLineToFile(const std::string& aFilename, const std::string& line);

// Appends the line to Log.txt in the settings folder (the executable's, see SettingsFolder).
void WriteToLog(const std::string& line);

// The whole file as bytes; EInOutError when it cannot be read.
std::string ReadFileBytes(const std::string& path);
