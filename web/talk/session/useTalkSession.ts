// The talk session for the talk screen: one session while mounted, the shell's toggle and clipboard
// events (one listener each), a page's own recording taking the microphone, the session's keys on the
// window, and the voice state, transcript and reply handed to the voice-state context together with the
// primary action.
import { useEffect, useState, useSyncExternalStore } from "react";
import { talkEvents } from "../../native";
import { isModalSheetOpen, isTalkKey, talkKeyAction, type TalkKeyAction } from "./talkKeys";
import { browserSessionDeps, TalkSession, type TalkSessionDeps } from "./talkSession";
import { initialTalkSnapshot, type TalkSnapshot } from "./talkSnapshot";
import type { VoiceState } from "../shared/talkKinds";
import { bestEffort } from "../../logging";
import { onPageRecording } from "./pageRecording";

export interface VoiceStateReport {
  vs: VoiceState;
  transcript: string;
  lastResponse: string;
}

export interface TalkSessionBindings {
  /** The voice-state context's writer. */
  setVoiceState: (report: VoiceStateReport) => void;
  /** The voice-state context's primary action slot; null when the screen unmounts. */
  registerControl: (control: (() => void) | null) => void;
  deps?: () => TalkSessionDeps;
}

function act(session: TalkSession, action: TalkKeyAction): void {
  if (action === "pushToTalkDown") session.pushToTalkDown();
  else if (action === "pushToTalkUp") session.pushToTalkUp();
  else if (action === "interrupt") session.interruptTurn();
  else session.toggleMute();
}

const noSubscription = () => () => {};
const beforeSession = () => initialTalkSnapshot;

export function useTalkSession({ setVoiceState, registerControl, deps }: TalkSessionBindings): {
  session: TalkSession | null;
  snapshot: TalkSnapshot;
} {
  const [session, setSession] = useState<TalkSession | null>(null);

  // Made in the effect, so that a mount undone at once (React's strict mode) leaves nothing running.
  useEffect(() => {
    const made = new TalkSession((deps ?? browserSessionDeps)());
    setSession(made);
    bestEffort(made.load(), "useTalkSession: load");
    const stopToggle = talkEvents.onToggle(() => bestEffort(made.toggle(), "useTalkSession: toggle"));
    const stopClipboard = talkEvents.onClipboard((text) => bestEffort(made.clipboard(text), "useTalkSession: clipboard"));
    const stopPageRecording = onPageRecording({
      yieldMicrophone: () => made.yieldMicrophone(),
      takeMicrophoneBack: () => bestEffort(made.takeMicrophoneBack(), "useTalkSession: takeMicrophoneBack"),
    });
    const onKey = (event: KeyboardEvent) => {
      // A Space released under a sheet still ends the hold that began before the sheet opened. A key
      // a sheet already took (the tour's last Space closes it) is the sheet's, even once it has gone.
      const isSheetKey = event.type === "keydown" && (event.defaultPrevented || isModalSheetOpen());
      const isActive = made.getSnapshot().sessionActive && !isSheetKey;
      if (isTalkKey(event, isActive)) event.preventDefault();
      const action = talkKeyAction(event, isActive);
      if (action) act(made, action);
    };
    window.addEventListener("keydown", onKey);
    window.addEventListener("keyup", onKey);
    registerControl(() =>
      made.getSnapshot().sessionActive ? bestEffort(made.togglePause(), "useTalkSession: togglePause") : bestEffort(made.startVoiceSession(), "useTalkSession: startVoiceSession"),
    );
    return () => {
      stopToggle();
      stopClipboard();
      stopPageRecording();
      window.removeEventListener("keydown", onKey);
      window.removeEventListener("keyup", onKey);
      registerControl(null);
      made.dispose();
    };
    // One session per mount: the bindings are read when it is made.
    // eslint-disable-next-line react-hooks/exhaustive-deps
  }, []);

  const snapshot = useSyncExternalStore(
    session?.subscribe ?? noSubscription,
    session?.getSnapshot ?? beforeSession,
  );

  const { voiceState, transcript, reply } = snapshot;
  useEffect(() => {
    setVoiceState({ vs: voiceState, transcript, lastResponse: reply });
  }, [setVoiceState, voiceState, transcript, reply]);

  return { session, snapshot };
}
