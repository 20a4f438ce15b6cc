// The brief page's data: loaded once signed in, generated again on request (one run at a time).
import { useCallback, useEffect, useRef, useState } from "react";
import { getAccessToken, useHasAuthToken } from "../../api";
import type { Brief } from "./brief";
import { briefSources } from "./briefSources";
import { generateBrief, loadBrief, type BriefSources } from "./loadBrief";
import { reportFailure } from "../../logging";

export type BriefState =
  | { kind: "signedOut" }
  | { kind: "loading" }
  | { kind: "empty"; generating: boolean }
  | { kind: "shown"; brief: Brief; generating: boolean };

export interface BriefBindings {
  state: BriefState;
  generate: () => void;
}

export function useBrief(sources: () => BriefSources = briefSources): BriefBindings {
  const signedIn = useHasAuthToken();
  const [brief, setBrief] = useState<Brief | null | undefined>(undefined);
  const [generating, setGenerating] = useState(false);
  const running = useRef(false);
  const makeSources = useRef(sources);

  useEffect(() => {
    if (!signedIn) return;
    let current = true;
    setBrief(undefined);
    loadBrief(makeSources.current())
      .then((loaded) => {
        if (current) setBrief(loaded);
      })
      .catch((error: unknown) => {
        reportFailure("useBrief: loadBrief", error);
        if (current) setBrief(null);
      });
    return () => {
      current = false;
    };
  }, [signedIn]);

  const generate = useCallback(() => {
    if (running.current || getAccessToken() === null) return;
    running.current = true;
    setGenerating(true);
    generateBrief(makeSources.current())
      .then((made) => setBrief(made))
      .catch((error: unknown) => {
        reportFailure("useBrief: generateBrief", error);
        setBrief(null);
      })
      .finally(() => {
        running.current = false;
        setGenerating(false);
      });
  }, []);

  if (!signedIn) return { state: { kind: "signedOut" }, generate };
  if (brief === undefined) return { state: { kind: "loading" }, generate };
  if (brief === null) return { state: { kind: "empty", generating }, generate };
  return { state: { kind: "shown", brief, generating }, generate };
}
