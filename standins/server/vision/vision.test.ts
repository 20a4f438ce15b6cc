// The stand-in's vision answer: signed in only, a real JPEG within the size limit, its size and prompt told back.
// @vitest-environment node
import { describe, expect, it } from "vitest";
import { send, signedInStandin } from "../test/harness";
import { jpegSize } from "./jpegSize";

// The start of a JPEG: SOI, an APP0 segment, then a baseline frame header of the given size.
function jpegHead(width: number, height: number, frameMarker = 0xc0): Buffer {
  const app0 = Buffer.from([0xff, 0xe0, 0x00, 0x10, 0x4a, 0x46, 0x49, 0x46, 0x00, 1, 1, 0, 0, 1, 0, 1, 0, 0]);
  const sof = Buffer.from([0xff, frameMarker, 0x00, 0x11, 8, height >> 8, height & 255, width >> 8, width & 255, 3]);
  return Buffer.concat([Buffer.from([0xff, 0xd8]), app0, sof, Buffer.alloc(9), Buffer.from([0xff, 0xd9])]);
}

const live = signedInStandin();
const analyze = (body: unknown) => send(live.standin, "POST", "/vision/analyze", body, live.session.access_token);

describe("reading a JPEG's size", () => {
  it.each([
    ["a baseline frame", jpegHead(1024, 768), { width: 1024, height: 768 }],
    ["a progressive frame", jpegHead(640, 480, 0xc2), { width: 640, height: 480 }],
    ["a PNG", Buffer.from("89504e470d0a1a0a0000", "hex"), null],
    ["a header cut short", jpegHead(10, 10).subarray(0, 24), null],
    ["a zero width", jpegHead(0, 10), null],
  ])("%s", (_name, bytes, size) => {
    expect(jpegSize(bytes)).toEqual(size);
  });
});

describe("POST /vision/analyze", () => {
  it("tells back the frame's size and the question, saying it is the stand-in", async () => {
    const response = await analyze({ image: jpegHead(1024, 768).toString("base64"), media_type: "image/jpeg", prompt: " What is this? " });
    expect(response.status).toBe(200);
    const { text } = (await response.json()) as { text: string };
    expect(text).toContain("local stand-in");
    expect(text).toContain("1024×768");
    expect(text).toContain('"What is this?"');
  });

  it.each([
    ["no image", { prompt: "hi" }],
    ["a data URL instead of bare base64", { image: `data:image/jpeg;base64,${jpegHead(4, 4).toString("base64")}` }],
    ["bytes that are not a JPEG", { image: Buffer.from("not a picture").toString("base64") }],
    ["another media type", { image: jpegHead(4, 4).toString("base64"), media_type: "image/png" }],
    ["more than 5 MB", { image: Buffer.concat([jpegHead(4, 4), Buffer.alloc(5 * 1024 * 1024)]).toString("base64") }],
  ])("refuses %s with 400", async (_name, body) => {
    expect((await analyze(body)).status).toBe(400);
  });

  it("refuses a signed-out caller", async () => {
    const body = { image: jpegHead(4, 4).toString("base64") };
    expect((await send(live.standin, "POST", "/vision/analyze", body)).status).toBe(401);
  });
});
