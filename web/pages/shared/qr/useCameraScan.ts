// The camera behind the QR scanner: asked for the environment-facing lens (preferred, never required,
// so a laptop's only camera still opens), read frame by frame until a code is found, and released on
// every way out: a result, a cancel, or the view going away.
import { useEffect, useRef, useState, type RefObject } from "react";
import { decodeQr } from "./decodeQr";
import { reportDropped, reportFailure } from "../../../logging";

export type CameraState = "opening" | "live" | "failed";

export const cameraConstraints: MediaStreamConstraints = { video: { facingMode: { ideal: "environment" } }, audio: false };

export function useCameraScan(onResult: (text: string) => void): { state: CameraState; video: RefObject<HTMLVideoElement | null> } {
  const video = useRef<HTMLVideoElement | null>(null);
  const [state, setState] = useState<CameraState>("opening");
  const deliver = useRef(onResult);
  useEffect(() => {
    deliver.current = onResult;
  });

  useEffect(() => {
    let stream: MediaStream | null = null;
    let frame = 0;
    let stopped = false;
    let decoding = false;
    const canvas = document.createElement("canvas");
    const stop = () => {
      stopped = true;
      cancelAnimationFrame(frame);
      stream?.getTracks().forEach((track) => track.stop());
      stream = null;
    };
    const scan = () => {
      if (stopped) return;
      frame = requestAnimationFrame(scan);
      const element = video.current;
      if (decoding || !element || element.readyState < element.HAVE_ENOUGH_DATA || element.videoWidth === 0) return;
      canvas.width = element.videoWidth;
      canvas.height = element.videoHeight;
      const context = canvas.getContext("2d", { willReadFrequently: true });
      if (!context) return;
      context.drawImage(element, 0, 0, canvas.width, canvas.height);
      decoding = true;
      decodeQr(context.getImageData(0, 0, canvas.width, canvas.height))
        .then((text) => {
          decoding = false;
          if (text === null || stopped) return;
          stop();
          deliver.current(text);
        })
        .catch((error: unknown) => {
          reportFailure("useCameraScan: decode", error);
          decoding = false;
        });
    };
    const open = async () => {
      if (!navigator.mediaDevices?.getUserMedia) throw new Error("no camera API");
      const opened = await navigator.mediaDevices.getUserMedia(cameraConstraints);
      if (stopped) {
        opened.getTracks().forEach((track) => track.stop());
        return;
      }
      stream = opened;
      const element = video.current;
      if (element) {
        element.srcObject = opened;
        await element.play().catch(reportDropped("useCameraScan: play"));
      }
      setState("live");
      frame = requestAnimationFrame(scan);
    };
    open().catch((error: unknown) => {
      reportFailure("useCameraScan: open", error);
      if (!stopped) setState("failed");
    });
    return stop;
  }, []);

  return { state, video };
}
