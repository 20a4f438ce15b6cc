// Ranged reads of a whole file: the parts a media player asks for, and the answers to odd headers.
// @vitest-environment node
import { describe, expect, it } from "vitest";
import { fileBytes } from "./byteRange";
import type { RequestContext } from "./context";

const file = Buffer.from("0123456789");

function ask(range?: string) {
  const ctx: RequestContext = { method: "GET", path: "/f", query: new URLSearchParams(), headers: range === undefined ? {} : { range }, body: Buffer.alloc(0), params: {} };
  return fileBytes(ctx, file, "video/mp4");
}

describe("a ranged read", () => {
  it.each([
    ["bytes=0-1", "01", "bytes 0-1/10"],
    ["bytes=0-", "0123456789", "bytes 0-9/10"],
    ["bytes=7-", "789", "bytes 7-9/10"],
    ["bytes=8-100", "89", "bytes 8-9/10"],
    ["bytes=-3", "789", "bytes 7-9/10"],
    ["bytes=-30", "0123456789", "bytes 0-9/10"],
  ])("%s answers 206 with %j and %s", (range, body, contentRange) => {
    const reply = ask(range);
    expect(reply.status).toBe(206);
    expect(String(reply.body)).toBe(body);
    expect(reply.headers["Content-Range"]).toBe(contentRange);
    expect(reply.headers["Content-Type"]).toBe("video/mp4");
  });

  it.each(["bytes=10-", "bytes=-0"])("%s lies past the end: 416 naming the size", (range) => {
    const reply = ask(range);
    expect(reply.status).toBe(416);
    expect(reply.headers["Content-Range"]).toBe("bytes */10");
    expect(reply.body).toBeNull();
  });

  it.each([undefined, "bytes=0-1,4-5", "items=0-1", "bytes=5-2", "bytes=-"])("%s gets the whole file with 200", (range) => {
    const reply = ask(range);
    expect(reply.status).toBe(200);
    expect(String(reply.body)).toBe("0123456789");
    expect(reply.headers["Accept-Ranges"]).toBe("bytes");
  });
});
