// Whole files answered as a file server does: one "bytes=" range gets 206 with its Content-Range,
// a range past the end 416; media players ask for ranges and refuse a 200 to one.
import { header, type RequestContext } from "./context";
import type { Reply } from "./replies";

type Span = { start: number; end: number } | "unsatisfiable" | null;

// Only a single range is served; a list of ranges or a header that is not a byte range is ignored,
// which the protocol allows (the whole file follows with 200).
function spanOf(range: string | undefined, size: number): Span {
  const match = range?.trim().match(/^bytes=(\d*)-(\d*)$/);
  if (!match) return null;
  const [, first = "", last = ""] = match;
  if (first === "" && last === "") return null;
  if (first === "") {
    const suffix = Number(last);
    if (suffix === 0 || size === 0) return "unsatisfiable";
    return { start: Math.max(0, size - suffix), end: size - 1 };
  }
  const start = Number(first);
  const end = last === "" ? size - 1 : Math.min(Number(last), size - 1);
  if (last !== "" && Number(last) < start) return null;
  return start >= size ? "unsatisfiable" : { start, end };
}

export function fileBytes(ctx: RequestContext, body: Buffer, contentType: string, headers: Record<string, string> = {}): Reply {
  const common = { "Content-Type": contentType, "Accept-Ranges": "bytes", ...headers };
  const span = spanOf(header(ctx, "range"), body.length);
  if (span === null) return { status: 200, headers: common, body };
  if (span === "unsatisfiable") return { status: 416, headers: { ...common, "Content-Range": `bytes */${body.length}` }, body: null };
  return {
    status: 206,
    headers: { ...common, "Content-Range": `bytes ${span.start}-${span.end}/${body.length}` },
    body: body.subarray(span.start, span.end + 1),
  };
}
