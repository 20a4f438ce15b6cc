// Base64url as the passkey ceremonies carry it.
import { describe, expect, it } from "vitest";
import { base64UrlToBytes, bytesToBase64Url } from "./base64Url";

const bytes = (...values: number[]) => new Uint8Array(values);

describe("base64url", () => {
  it.each([
    [bytes(), ""],
    [bytes(0xfb), "-w"],
    [bytes(0xff, 0xfe), "__4"],
    [bytes(0xfb, 0xff, 0xbf), "-_-_"],
  ])("writes %j as %j without padding and reads it back", (value, text) => {
    expect(bytesToBase64Url(value)).toBe(text);
    expect([...base64UrlToBytes(text)]).toEqual([...value]);
  });

  it("reads only the bytes a view shows of its buffer", () => {
    const view = new Uint8Array([1, 0xfb, 0xff, 2]).subarray(1, 3);
    expect(bytesToBase64Url(view)).toBe("-_8");
  });
});
