// Finds and decodes a QR code in one camera frame. The decoder loads with the first frame, and is told
// not to look for light-on-dark codes: that doubles the work on every frame and our codes are dark on light.
import type { QRCode } from "jsqr";

type Decoder = (data: Uint8ClampedArray, width: number, height: number, options: { inversionAttempts: "dontInvert" }) => QRCode | null;

let decoder: Promise<Decoder> | null = null;

function loadDecoder(): Promise<Decoder> {
  decoder ??= import("jsqr")
    .then((module) => module.default as Decoder)
    .catch((error: unknown) => {
      decoder = null;
      throw error;
    });
  return decoder;
}

export async function decodeQr(image: ImageData): Promise<string | null> {
  const decode = await loadDecoder();
  return decode(image.data, image.width, image.height, { inversionAttempts: "dontInvert" })?.data ?? null;
}
