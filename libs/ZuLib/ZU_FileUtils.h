// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <vector>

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

// Appends each line and CR LF to the file in one write.
void AppendLinesToFile(const std::string& aFilename, const std::vector<std::string>& lines);

// Appends the lines to Log.txt in the settings folder (the executable's, see SettingsFolder), in one write.
// Best effort: a failure is ignored.
void WriteToLog(const std::string& line);
void WriteLinesToLog(const std::vector<std::string>& lines);

// While one exists, log lines are kept; it writes them in one go when it ends (a load that logs
// many lines opens the log once).
class TLogBatch {
public:
    TLogBatch();
    ~TLogBatch();
    TLogBatch(const TLogBatch&) = delete;
    TLogBatch& operator=(const TLogBatch&) = delete;
    void Add(const std::vector<std::string>& lines)
    {
        FLines.insert(FLines.end(), lines.begin(), lines.end());
    }

private:
    std::vector<std::string> FLines;
    TLogBatch* FOuter;
};

// The whole file as bytes; EInOutError when it cannot be read.
std::string ReadFileBytes(const std::string& path);
