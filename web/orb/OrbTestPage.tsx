// A bare page holding only the orb at its defaults, for the real-window check that reads its pixels back
// and for the benchmark that times its frames ("?particles=N" sets the count, as on a denser screen).
// Its mark tells the check this canvas from the talk screen's, which every page keeps mounted.
import type { DeviceTraits } from "./defaultParticleCount";
import { ParticleOrb } from "./ParticleOrb";

function requestedParticles(): number | undefined {
  const text = new URLSearchParams(window.location.search).get("particles");
  return text === null ? undefined : Number(text);
}

export function OrbTestPage({ deviceTraits }: { deviceTraits?: DeviceTraits }) {
  return (
    <div data-orb-check="" style={{ position: "fixed", inset: 0, background: "#000" }}>
      <ParticleOrb particleCount={requestedParticles()} deviceTraits={deviceTraits} />
    </div>
  );
}

export default OrbTestPage;
