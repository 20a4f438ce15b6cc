// The scanner's decoder on a real code: found when dark on light, and not looked for when inverted.
import QRCode from "qrcode";
import { describe, expect, it } from "vitest";
import { decodeQr } from "./decodeQr";

// A code drawn as the camera would see it: 4 pixels a module, inside a light margin.
function frameOf(text: string, inverted: boolean): ImageData {
  const code = QRCode.create(text, { errorCorrectionLevel: "L" });
  const scale = 4;
  const margin = 4 * scale;
  const side = code.modules.size * scale + 2 * margin;
  const data = new Uint8ClampedArray(side * side * 4);
  for (let y = 0; y < side; y += 1) {
    for (let x = 0; x < side; x += 1) {
      const column = Math.floor((x - margin) / scale);
      const row = Math.floor((y - margin) / scale);
      const inside = column >= 0 && row >= 0 && column < code.modules.size && row < code.modules.size;
      const isDark = inside && code.modules.get(row, column) === 1;
      const value = isDark !== inverted ? 0 : 255;
      data.set([value, value, value, 255], (y * side + x) * 4);
    }
  }
  return { data, width: side, height: side, colorSpace: "srgb" } as ImageData;
}

describe("decodeQr", () => {
  it("reads a dark-on-light code and leaves an inverted one alone", async () => {
    expect(await decodeQr(frameOf("quvo:user:abc123", false))).toBe("quvo:user:abc123");
    expect(await decodeQr(frameOf("quvo:user:abc123", true))).toBeNull();
  });
});
