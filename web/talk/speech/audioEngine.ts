// The page's one audio context, shared by microphone analysis and speech playback, and the player of
// the server's speech. Browsers keep audio locked until a user gesture, so `unlock` runs inside one.
import { playWithHtmlAudio, type HtmlAudioDeps } from "./htmlAudioPlayback";
import type { PlaybackOptions } from "./playback";
import { kRawSampleRate } from "../recording";
import { browserTimers } from "../shared/timers";
import { speechMode } from "./speechMode";
import { playWithWebAudio } from "./webAudioPlayback";
import { reportDropped, reportFailure } from "../../logging";

type AudioContextClass = new (options?: AudioContextOptions) => AudioContext;

export interface AudioEngineDeps extends HtmlAudioDeps {
  /** The constructor to use; none where the page has no Web Audio. */
  AudioContext: AudioContextClass | undefined;
}

const kResumeWaitMs = 400;

// The prefixed constructor is preferred where a browser has both.
function pageAudioContext(): AudioContextClass | undefined {
  const scope = globalThis as { webkitAudioContext?: AudioContextClass; AudioContext?: AudioContextClass };
  return scope.webkitAudioContext ?? scope.AudioContext;
}

export function browserAudioDeps(): AudioEngineDeps {
  return {
    AudioContext: pageAudioContext(),
    createAudio: () => new Audio(),
    createObjectURL: (blob) => URL.createObjectURL(blob),
    revokeObjectURL: (url) => URL.revokeObjectURL(url),
    timers: browserTimers,
    random: Math.random,
  };
}

/**
 * The voice session's engine. In the desktop app the system voice speaks and nothing plays through its
 * context, which then runs at the rate the microphone is asked for and the recording is sent at: the
 * engine renders a third of the frames a device's 44.1 or 48 kHz would take, for as long as a session
 * listens, and the microphone's samples reach the detector and the recorder without being resampled on
 * the way. In a browser the context plays the server's speech, at the device's own rate.
 */
export function sessionAudioEngine(deps: AudioEngineDeps = browserAudioDeps()): AudioEngine {
  return new AudioEngine(deps, speechMode() === "native" ? { sampleRate: kRawSampleRate } : undefined);
}

export class AudioEngine {
  private context: AudioContext | null = null;
  private isUnlocked = false;

  constructor(
    private readonly deps: AudioEngineDeps = browserAudioDeps(),
    /** What the context is made with; the device's own rate when none is given. */
    private readonly contextOptions?: AudioContextOptions,
  ) {}

  get hasWebAudio(): boolean {
    return this.deps.AudioContext !== undefined;
  }

  get unlocked(): boolean {
    return this.isUnlocked;
  }

  /** The shared context, made again when it was closed; null without Web Audio. */
  createContext(): AudioContext | null {
    const Context = this.deps.AudioContext;
    if (!Context) return null;
    if (this.context === null || this.context.state === "closed") this.context = new Context(this.contextOptions);
    return this.context;
  }

  /** Once per engine, inside a user gesture: a silent frame played and the context resumed. */
  unlock(): void {
    if (this.isUnlocked) return;
    this.isUnlocked = true;
    try {
      const context = this.createContext();
      if (!context) return;
      const source = context.createBufferSource();
      source.buffer = context.createBuffer(1, 1, 22_050);
      source.connect(context.destination);
      source.start(0);
      context.resume().catch(reportDropped("audioEngine: resume"));
    } catch (error) {
      reportFailure("audioEngine: unlock", error);
      // Audio stays locked; playback falls back to the audio element.
    }
  }

  async ensureRunning(): Promise<AudioContext | null> {
    const context = this.createContext();
    if (!context || context.state === "closed") return null;
    if (context.state === "suspended") {
      let timer: unknown = null;
      const waited = new Promise<void>((resolve) => {
        timer = this.deps.timers.setTimeout(resolve, kResumeWaitMs);
      });
      await Promise.race([context.resume().catch(reportDropped("audioEngine: resume")), waited]);
      this.deps.timers.clearTimeout(timer);
    }
    return context;
  }

  /** Resolves when the piece has played, could not be played, or the signal fired. */
  async playBytes(bytes: ArrayBuffer, options: PlaybackOptions = {}): Promise<void> {
    if (options.signal?.aborted) return;
    const context = await this.ensureRunning();
    if (context?.state === "running") await playWithWebAudio(context, bytes, options, this.deps);
    else await playWithHtmlAudio(bytes, options, this.deps);
  }
}
