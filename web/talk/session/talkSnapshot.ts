// What the talk screen draws of a session, and the one place it changes. The voice-state reference kept
// beside it is the session's one arbiter: it can run ahead of the drawn state, and every continuation (a
// recorder's stop, a transcription, the push-to-talk queue) reads it again. Page thread.
import { isNativeHost, talkEvents } from "../../native";
import { bestEffort } from "../../logging";
import { initialOrbState, type OrbPatch, type OrbState } from "../reply";
import type { TalkError } from "../shared/talkKinds";
import type { VoiceState } from "../shared/talkKinds";

export interface DocumentPanel {
  isOpen: boolean;
  title: string;
  type: string;
  text: string;
  /** Known once the server has saved it; the panel shows "Saving…" until then. */
  savedId: string | null;
}

/** What the talk screen draws. */
export interface TalkSnapshot {
  voiceState: VoiceState;
  sessionActive: boolean;
  textMode: boolean;
  userPaused: boolean;
  muted: boolean;
  micLive: boolean;
  error: TalkError | null;
  /** What the user was last heard or typed to say; cleared when a turn ends. */
  transcript: string;
  /** The text of the last turn asked, kept for "Retry". */
  lastAsked: string;
  /** The reply of the current or last turn. */
  reply: string;
  /** Shown instead of the controls when the microphone cannot be had. */
  micScreen: { nativeDenied: boolean } | null;
  pushToTalk: { recording: boolean; queued: boolean };
  orb: OrbState;
  document: DocumentPanel | null;
  attachmentLabel: string | null;
  fileName: string | null;
}

export const initialTalkSnapshot: TalkSnapshot = {
  voiceState: "idle",
  sessionActive: false,
  textMode: false,
  userPaused: false,
  muted: false,
  micLive: false,
  error: null,
  transcript: "",
  lastAsked: "",
  reply: "",
  micScreen: null,
  pushToTalk: { recording: false, queued: false },
  orb: initialOrbState,
  document: null,
  attachmentLabel: null,
  fileName: null,
};

export class TalkSnapshotStore {
  private snapshot: TalkSnapshot = initialTalkSnapshot;
  private readonly listeners = new Set<() => void>();
  private voiceRef: VoiceState = "idle";

  get current(): TalkSnapshot {
    return this.snapshot;
  }

  /** The voice-state reference, which can run ahead of the drawn state. */
  get voiceState(): VoiceState {
    return this.voiceRef;
  }

  subscribe(listener: () => void): () => void {
    this.listeners.add(listener);
    return () => this.listeners.delete(listener);
  }

  /** Every change reaches the screen; a change of the drawn voice state reaches the shell too. */
  publish(patch: Partial<TalkSnapshot>): void {
    const previous = this.snapshot;
    this.snapshot = { ...previous, ...patch };
    if (this.snapshot.voiceState !== previous.voiceState && isNativeHost()) {
      bestEffort(talkEvents.emitVoiceState(this.snapshot.voiceState), "talkSession: emitVoiceState");
    }
    for (const listener of this.listeners) listener();
  }

  setVoiceState(state: VoiceState): void {
    this.voiceRef = state;
    if (this.snapshot.voiceState !== state) this.publish({ voiceState: state });
  }

  /** Moves the reference alone, so later continuations already see it; the turn draws it. */
  claimVoiceState(state: VoiceState): void {
    this.voiceRef = state;
  }

  updateOrb(patch: OrbPatch): void {
    this.publish({ orb: { ...this.snapshot.orb, ...patch } });
  }

  /** The screen has gone: nothing is told of later changes. */
  forgetListeners(): void {
    this.listeners.clear();
  }
}
