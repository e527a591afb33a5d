// SPDX-FileCopyrightText: 2026 The Quivrel authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "movies/movie_encoder.h"
#include "pictures/output_file.h"

#include <memory>

namespace quivrel {

// The movie goes to a temporary file beside its path and takes the path's place when complete.
class SingleFileMovie : public MovieEncoder {
protected:
    OutputFile &file() { return *m_output; }
    QString cannotWrite() const { return MovieEncoder::tr("Cannot write %1: %2").arg(settings().path, m_output->reason()); }

    // The format's own steps on the open file.
    virtual bool startFile(QString *error) = 0;
    virtual bool completeFile(QString *error) = 0;
    virtual void discardFile() = 0;

private:
    bool start(QString *error) override
    {
        m_output = std::make_unique<OutputFile>(settings().path, settings().force);
        QString refused;
        switch (m_output->open(&refused)) {
        case WriteResult::Written:
            return startFile(error);
        case WriteResult::Exists:
        case WriteResult::BadInput:
            return fail(error, refused);
        case WriteResult::Failed:
            break;
        }
        return fail(error, m_output->reason().isEmpty() ? refused : cannotWrite());
    }

    bool complete(QString *error) override
    {
        if (!completeFile(error))
            return false;
        QString placed;
        switch (m_output->publish(&placed)) {
        case WriteResult::Written:
            return true;
        case WriteResult::Failed:
        case WriteResult::Exists:
        case WriteResult::BadInput:
            break;
        }
        return fail(error, m_output->reason().isEmpty() ? placed : cannotWrite());
    }

    void discard() override
    {
        discardFile();
        m_output.reset(); // an unpublished file removes its temporary file
    }

    std::unique_ptr<OutputFile> m_output;
};

} // namespace quivrel
