// The speech-to-text task of one meeting capture: transcribes each source thirty seconds at a
// time, emits every recognized piece as "meeting_segment" and, once the capture's channel has
// closed, the whole meeting as "meeting_transcript_ready". Nobody awaits or cancels it.
#pragma once

#include <atomic>
#include <memory>
#include <string>

#include "shell/runtime/channel.hpp"
#include "src/audio_capture/audio_chunk.hpp"
#include "src/stt/recognizer_client.hpp"

namespace quvo::shell::core {
class AppHandle;
}  // namespace quvo::shell::core

namespace quvo::stt {

// Blocks until `chunks` has closed and the transcript is out. The pause flag is read once for
// each chunk as it is taken; chunks taken while it is set are dropped. Chunks keep being taken
// while the recognizer works, so a slow answer loses no audio.
void run_stt_pipeline(const shell::core::AppHandle& app,
                      shell::runtime::Receiver<audio_capture::AudioChunk> chunks, std::string key,
                      std::shared_ptr<const std::atomic<bool>> paused,
                      RecognizerSettings recognizer);

}  // namespace quvo::stt
