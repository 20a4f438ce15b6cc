// One captured frame: its size limit, its JPEG encoding and the form the server is sent.

export interface VisionFrame {
  /** The JPEG bytes in base64, without a data-URL prefix. */
  base64: string;
  dataUrl: string;
  mediaType: "image/jpeg";
}

export interface FrameSize {
  width: number;
  height: number;
}

const kLongestSide = 1024;
const kJpegQuality = 0.7;
const kJpegPrefix = "data:image/jpeg;base64,";

/** Shrinks so the longer side is at most 1024, never enlarges, and keeps each side at least 1. */
export function fitFrame(width: number, height: number): FrameSize {
  const scale = Math.min(1, kLongestSide / Math.max(width, height));
  return { width: Math.max(1, Math.round(width * scale)), height: Math.max(1, Math.round(height * scale)) };
}

export class FrameCaptureError extends Error {
  override readonly name = "FrameCaptureError";
}

/** The video's current picture as a JPEG; a video without a frame yet is a capture failure. */
export function captureFrame(video: HTMLVideoElement, makeCanvas = () => document.createElement("canvas")): VisionFrame {
  if (video.videoWidth <= 0 || video.videoHeight <= 0) throw new FrameCaptureError("the video has no frame yet");
  const size = fitFrame(video.videoWidth, video.videoHeight);
  const canvas = makeCanvas();
  canvas.width = size.width;
  canvas.height = size.height;
  const context = canvas.getContext("2d");
  if (!context) throw new FrameCaptureError("no 2d canvas");
  context.drawImage(video, 0, 0, size.width, size.height);
  const dataUrl = canvas.toDataURL("image/jpeg", kJpegQuality);
  if (!dataUrl.startsWith(kJpegPrefix)) throw new FrameCaptureError("the canvas did not encode a JPEG");
  return { base64: dataUrl.slice(kJpegPrefix.length), dataUrl, mediaType: "image/jpeg" };
}
