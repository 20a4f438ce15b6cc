// Lets the end-to-end tests drive a talk session of their own inside the real app, beside the screen's.
// Installed by the test build only, and there only in the native shell, never in a browser.
import { isNativeHost } from "../../native";
import { countOpenedMicrophones, type OpenedMicrophones } from "./openedMicrophones";
import { TalkSession } from "./talkSession";
import type { TalkSnapshot } from "./talkSnapshot";

export interface TypedTurn {
  /** Every reply text the page showed, in order, as it streamed in. */
  shownReplies: string[];
  snapshot: TalkSnapshot;
}

const noMicrophones: OpenedMicrophones = { opened: () => 0, liveTracks: () => 0 };

function createTalkHook() {
  let session: TalkSession | null = null;
  const devices = globalThis.navigator?.mediaDevices;
  const microphones = devices ? countOpenedMicrophones(devices) : noMicrophones;
  const current = () => (session ??= new TalkSession());
  return {
    /** A typed session's turn, from the words to the end of the turn. */
    async typedTurn(text: string): Promise<TypedTurn> {
      const talk = current();
      const shownReplies: string[] = [];
      const stop = talk.subscribe(() => {
        const { reply } = talk.getSnapshot();
        if (reply !== "" && reply !== shownReplies.at(-1)) shownReplies.push(reply);
      });
      try {
        talk.startTextSession();
        await talk.ask(text);
      } finally {
        stop();
      }
      return { shownReplies, snapshot: talk.getSnapshot() };
    },
    /** A spoken session on the launch's microphone (WebKitGTK's mock device in tests). */
    async startVoiceSession(): Promise<TalkSnapshot> {
      await current().startVoiceSession();
      return current().getSnapshot();
    },
    snapshot: (): TalkSnapshot => current().getSnapshot(),
    /** The level the detector read last. */
    amplitude: (): number => current().amplitude.current,
    /** Microphone streams the page opened (the screen's session, dictation, Learn), and their live tracks. */
    openedMicrophones: (): number => microphones.opened(),
    liveMicrophoneTracks: (): number => microphones.liveTracks(),
  };
}

type TestHooks = Record<string, unknown>;

export function installTalkTestHook(): void {
  if (typeof window === "undefined" || !isNativeHost()) return;
  const scope = window as unknown as { __QUVO_TEST__?: TestHooks };
  scope.__QUVO_TEST__ = { ...scope.__QUVO_TEST__, talk: createTalkHook() };
}
