// The voice state the talk screen writes and the header reads, one per page.
import { createContext, useCallback, useContext, useMemo, useRef, useState, type ReactNode } from "react";

export type VoiceState = "idle" | "listening" | "thinking" | "speaking";

export interface VoiceStateValues {
  vs: VoiceState;
  amplitude: number;
  transcript: string;
  lastResponse: string;
}

export interface VoiceStateContextValue extends VoiceStateValues {
  /** Copies only the members the record carries. */
  setVoiceState: (update: Partial<VoiceStateValues>) => void;
  /** Stores one control function, or none; a later registration replaces the earlier one. */
  registerControl: (control: (() => void) | null | undefined) => void;
  /** Calls the stored control function, if any. */
  primaryAction: () => void;
}

const initialValues: VoiceStateValues = { vs: "idle", amplitude: 0, transcript: "", lastResponse: "" };

const VoiceStateContext = createContext<VoiceStateContextValue>({
  ...initialValues,
  setVoiceState: () => {},
  registerControl: () => {},
  primaryAction: () => {},
});

// A record may name a member without a value; such a member is not carried and keeps its value.
function merged(current: VoiceStateValues, update: Partial<VoiceStateValues>): VoiceStateValues {
  return {
    vs: update.vs ?? current.vs,
    amplitude: update.amplitude ?? current.amplitude,
    transcript: update.transcript ?? current.transcript,
    lastResponse: update.lastResponse ?? current.lastResponse,
  };
}

export function VoiceStateProvider({ children }: { children: ReactNode }) {
  const [values, setValues] = useState(initialValues);
  // The control lives in a ref: registering it must not re-render every reader of the context.
  const control = useRef<(() => void) | null>(null);

  const setVoiceState = useCallback((update: Partial<VoiceStateValues>) => {
    setValues((current) => merged(current, update));
  }, []);
  const registerControl = useCallback((next: (() => void) | null | undefined) => {
    control.current = next ?? null;
  }, []);
  const primaryAction = useCallback(() => control.current?.(), []);

  const value = useMemo(
    () => ({ ...values, setVoiceState, registerControl, primaryAction }),
    [values, setVoiceState, registerControl, primaryAction],
  );
  return <VoiceStateContext.Provider value={value}>{children}</VoiceStateContext.Provider>;
}

export function useVoiceState(): VoiceStateContextValue {
  return useContext(VoiceStateContext);
}
