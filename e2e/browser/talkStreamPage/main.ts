// A bare page that plays one turn of the talk loop against the stand-in server: the streamed reply
// drives the orb's state and the server's voice, and one utterance goes through transcription.
import { apiFetch, configureApiBases, jsonRequest } from "../../../web/api";
import {
  AudioEngine,
  buildTranscribeRequest,
  classifyVoiceEmotion,
  createReplyTurn,
  createSpeechQueue,
  fetchSpeech,
  readReplyStream,
  speechLanguageTag,
  speechMode,
  transcribe,
  type OrbPatch,
} from "../../../web/talk";
import type { TalkStreamResult } from "./result";

configureApiBases({ main: new URLSearchParams(location.search).get("api") });
const engine = new AudioEngine();

// One second of a 440 Hz tone at 48 kHz as a WAV file: a container the server is sent as raw samples.
function toneWav(): Blob {
  const rate = 48_000;
  const samples = rate;
  const view = new DataView(new ArrayBuffer(44 + samples * 2));
  const text = (offset: number, value: string) => [...value].forEach((c, i) => view.setUint8(offset + i, c.charCodeAt(0)));
  text(0, "RIFF");
  view.setUint32(4, 36 + samples * 2, true);
  text(8, "WAVEfmt ");
  view.setUint32(16, 16, true);
  view.setUint16(20, 1, true);
  view.setUint16(22, 1, true);
  view.setUint32(24, rate, true);
  view.setUint32(28, rate * 2, true);
  view.setUint16(32, 2, true);
  view.setUint16(34, 16, true);
  text(36, "data");
  view.setUint32(40, samples * 2, true);
  for (let i = 0; i < samples; i += 1) view.setInt16(44 + i * 2, Math.round(0.1 * 32767 * Math.sin((2 * Math.PI * 440 * i) / rate)), true);
  return new Blob([view.buffer], { type: "audio/wav" });
}

async function transcribeTone() {
  const context = engine.createContext();
  if (!context) throw new Error("no Web Audio in this browser");
  let samples: Float32Array = new Float32Array(0);
  const request = await buildTranscribeRequest({ kind: "container", blob: toneWav(), type: "audio/wav" }, context, (heard) => {
    samples = heard;
  });
  const answer = await transcribe(request);
  const { text } = (answer.answer ?? {}) as { text?: string };
  return { transcript: text ?? "", transcribedSamples: samples.length, voiceEmotion: classifyVoiceEmotion(samples) };
}

async function runTurn(): Promise<TalkStreamResult> {
  const replyElement = document.getElementById("reply");
  const orbPatches: OrbPatch[] = [];
  const spokenPieces: string[] = [];
  const audioBytes: number[] = [];
  let loudestLevel = 0;
  const speechAbort = new AbortController();
  const speech = createSpeechQueue({
    mode: speechMode(),
    signal: speechAbort.signal,
    languageTag: speechLanguageTag(),
    engine,
    onAmplitude: (level) => {
      loudestLevel = Math.max(loudestLevel, level);
    },
    fetchAudio: async (text, languageTag, signal) => {
      const bytes = await fetchSpeech(text, languageTag, { signal });
      audioBytes.push(bytes?.byteLength ?? 0);
      return bytes;
    },
  });
  const turn = createReplyTurn({
    updateOrb: (patch) => orbPatches.push(patch),
    showReply: (text) => {
      if (replyElement) replyElement.textContent = text;
    },
    speakPiece: (piece) => {
      spokenPieces.push(piece);
      speech.speakPiece(piece);
    },
    startDocument: () => {},
    showDocument: () => {},
    setProfileFact: async () => {},
    shapeCatalog: [],
  });

  const abort = new AbortController();
  const answer = await apiFetch(
    "/api/talk-free",
    jsonRequest("POST", { messages: [{ role: "user", content: "How does the orb move?" }], profile: {} }, { signal: abort.signal }),
  );
  if (!answer.ok) throw new Error(`talk answered ${answer.status}`);
  const outcome = await readReplyStream({ body: answer.body, endpoint: "/api/talk-free", abort, onEvent: turn.handleEvent });
  if (outcome.kind === "ended") turn.end();
  await speech.finished();
  return {
    outcome: outcome.kind,
    replyText: turn.replyText,
    shownText: replyElement?.textContent ?? "",
    orbPatches,
    spokenPieces,
    audioBytes,
    loudestLevel,
    ...(await transcribeTone()),
  };
}

document.getElementById("run")?.addEventListener("click", () => {
  engine.unlock();
  runTurn().then(
    (result) => {
      window.talkStreamResult = result;
    },
    (error: unknown) => {
      window.talkStreamResult = { error: String(error) };
    },
  );
});
