// One still from the camera or the shared screen, as a JPEG for the next message. The stream is
// stopped on every path (a frame taken, a failure, no frame in time), so the camera light never
// stays on.
import { releaseStream } from "../listening";
import { browserTimers, type Timers } from "../shared/timers";

export interface StillFrame {
  width: number;
  height: number;
}

export interface StillCaptureDeps<Frame extends StillFrame> {
  open(): Promise<MediaStream>;
  /** Resolves once the stream has shown its first frame. */
  firstFrame(stream: MediaStream): Promise<Frame>;
  /** The frame drawn at this size, as a JPEG data URL. */
  encode(frame: Frame, size: StillFrame, quality: number): string;
  timers?: Timers;
}

export interface StillOptions {
  maxWidth: number;
  quality: number;
}

export const kCameraStill: StillOptions = { maxWidth: 1_280, quality: 0.8 };
export const kScreenStill: StillOptions = { maxWidth: 1_920, quality: 0.75 };
export const kFirstFrameLimitMs = 5_000;

/** At most `maxWidth` wide; the height keeps the aspect ratio, rounded. */
export function stillSize(frame: StillFrame, maxWidth: number): StillFrame {
  const width = Math.min(frame.width, maxWidth);
  return { width, height: frame.width === 0 ? 0 : Math.round((frame.height * width) / frame.width) };
}

function withinLimit<T>(work: Promise<T>, timers: Timers, limitMs: number): Promise<T> {
  return new Promise<T>((resolve, reject) => {
    const timer = timers.setTimeout(() => reject(new Error("no frame in time")), limitMs);
    work.then(
      (value) => {
        timers.clearTimeout(timer);
        resolve(value);
      },
      (error: unknown) => {
        timers.clearTimeout(timer);
        reject(error instanceof Error ? error : new Error(String(error)));
      },
    );
  });
}

/** The still's base64, without the data-URL prefix. */
export async function captureStill<Frame extends StillFrame>(
  deps: StillCaptureDeps<Frame>,
  { maxWidth, quality }: StillOptions,
): Promise<string> {
  const stream = await deps.open();
  try {
    const frame = await withinLimit(deps.firstFrame(stream), deps.timers ?? browserTimers, kFirstFrameLimitMs);
    const dataUrl = deps.encode(frame, stillSize(frame, maxWidth), quality);
    const comma = dataUrl.indexOf(",");
    if (comma < 0) throw new Error("the canvas gave no image");
    return dataUrl.slice(comma + 1);
  } finally {
    releaseStream(stream);
  }
}
