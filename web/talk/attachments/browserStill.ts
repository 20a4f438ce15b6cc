// The browser's camera and display capture behind the still capture: a muted video element shows the
// stream and a canvas draws one frame of it.
import { bytesToBase64 } from "../../encoding";
import type { StillCaptureDeps, StillFrame } from "./stillCapture";
import type { ImageAttachment } from "../turn";

interface VideoFrame extends StillFrame {
  video: HTMLVideoElement;
}

type StillSource = "camera" | "screen";

function mediaDevices(): MediaDevices | undefined {
  return globalThis.navigator?.mediaDevices;
}

/** Only where the browser offers display capture is "Share screen" shown. */
export function canCaptureDisplay(): boolean {
  return typeof mediaDevices()?.getDisplayMedia === "function";
}

function openSource(source: StillSource): Promise<MediaStream> {
  const devices = mediaDevices();
  if (!devices) return Promise.reject(new Error("no media devices"));
  return source === "camera"
    ? devices.getUserMedia({ video: true, audio: false })
    : devices.getDisplayMedia({ video: true, audio: false });
}

function firstFrame(stream: MediaStream): Promise<VideoFrame> {
  const video = document.createElement("video");
  video.muted = true;
  video.playsInline = true;
  return new Promise((resolve, reject) => {
    const shown = () => {
      if (video.videoWidth > 0) resolve({ video, width: video.videoWidth, height: video.videoHeight });
    };
    video.addEventListener("loadeddata", shown);
    video.addEventListener("playing", shown);
    video.addEventListener("error", () => reject(new Error("the stream shows nothing")));
    video.srcObject = stream;
    video.play().catch(reject);
  });
}

function encode(frame: VideoFrame, size: StillFrame, quality: number): string {
  const canvas = document.createElement("canvas");
  canvas.width = size.width;
  canvas.height = size.height;
  const context = canvas.getContext("2d");
  if (!context) throw new Error("no 2d canvas");
  context.drawImage(frame.video, 0, 0, size.width, size.height);
  frame.video.srcObject = null;
  return canvas.toDataURL("image/jpeg", quality);
}

export function browserStill(source: StillSource): StillCaptureDeps<VideoFrame> {
  return { open: () => openSource(source), firstFrame, encode };
}

/** A photo from the phone's image input: its own type, or JPEG when it has none. */
export async function imageFileAttachment(file: Blob): Promise<ImageAttachment> {
  const base64 = bytesToBase64(new Uint8Array(await file.arrayBuffer()));
  return { base64, mimeType: file.type || "image/jpeg", label: "Photo" };
}
