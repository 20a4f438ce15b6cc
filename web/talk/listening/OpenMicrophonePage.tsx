// A test page that opens the microphone as a voice session does and runs the session's kind of audio
// context, and does nothing with the sound: what the engine alone costs while a session listens, for
// the benchmark to set beside listening. With "?analyser" the stream also feeds the detector's analyser
// as a session's does, and nothing reads it: the engine's own cost of the graph a session listens
// through. Its mark says "open" once all of it runs, "failed" otherwise.
import { useEffect, useState } from "react";
import { reportDropped, reportFailure } from "../../logging";
import { sessionAudioEngine } from "../speech";
import { browserGetUserMedia, connectMicrophone, openMicrophone, releaseStream } from "./microphoneStream";

type OpenState = "opening" | "open" | "failed";

export function OpenMicrophonePage() {
  const [state, setState] = useState<OpenState>("opening");
  useEffect(() => {
    let isGone = false;
    let stream: MediaStream | null = null;
    let context: AudioContext | null = null;
    const open = async () => {
      stream = await openMicrophone(browserGetUserMedia);
      context = await sessionAudioEngine().ensureRunning();
      if (context && new URLSearchParams(location.search).has("analyser")) connectMicrophone(context, stream);
      return context?.state === "running";
    };
    open()
      .then((isOpen) => {
        if (!isGone) setState(isOpen ? "open" : "failed");
      })
      .catch((error: unknown) => {
        reportFailure("openMicrophonePage: open", error);
        if (!isGone) setState("failed");
      })
      .finally(() => {
        if (isGone) release();
      });
    const release = () => {
      if (stream) releaseStream(stream);
      context?.close().catch(reportDropped("openMicrophonePage: close"));
      stream = null;
      context = null;
    };
    return () => {
      isGone = true;
      release();
    };
  }, []);
  return <main data-open-microphone={state} style={{ position: "fixed", inset: 0, background: "#000" }} />;
}
