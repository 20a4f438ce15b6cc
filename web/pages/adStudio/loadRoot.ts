// The studio data loaded together when the studio opens; any part that fails is empty.
import { studioJson } from "./adStudioApi";
import { readApprovals, readPublished, readSettings, readVariants, type AdStudioRoot } from "./adStudioRecords";
import { reportFailure } from "../../logging";

async function part<T>(path: string, read: (answer: unknown) => T, empty: T): Promise<T> {
  try {
    return read(await studioJson(path));
  } catch (error) {
    reportFailure("loadRoot: part", error);
    return empty;
  }
}

export async function loadRoot(): Promise<AdStudioRoot> {
  const [variants, approvals, published, settings] = await Promise.all([
    part("/variants", readVariants, []),
    part("/approvals", readApprovals, {}),
    part("/publishes", readPublished, {}),
    part("/settings", readSettings, {}),
  ]);
  return { variants, approvals, published, settings };
}

/** A tab's lazy load: the reader's value, or `empty` on any failure. */
export function loadPart<T>(path: string, read: (answer: unknown) => T, empty: T): Promise<T> {
  return part(path, read, empty);
}
