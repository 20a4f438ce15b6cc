// The orb's simulation with its particles moved by the plain form of the per-particle rule: Math.sin
// through the field's written-out formula, one axis at a time. The faster form is checked against it.
import { OrbSimulation, type ParticleForces } from "../simulation";
import { flowNoise } from "./flowNoise";

export class ReferenceSimulation extends OrbSimulation {
  private readonly noise = new Float32Array(3);

  protected override moveParticles(h: number, time: number, forces: ParticleForces): void {
    const { positions: p, velocities: v, homes, noise } = this;
    const { stiffness, turbulence, damping, reach } = forces;
    for (let i = 0; i < this.count; i++) {
      const x = i * 3;
      if (turbulence > 0) flowNoise(p[x]!, p[x + 1]!, p[x + 2]!, time, noise);
      let isFinite = true;
      for (let axis = 0; axis < 3; axis++) {
        const force = (homes[x + axis]! * reach - p[x + axis]!) * stiffness + noise[axis]! * turbulence;
        const velocity = (v[x + axis]! + force * h) * damping;
        v[x + axis] = velocity;
        p[x + axis] = p[x + axis]! + velocity;
        isFinite &&= Number.isFinite(p[x + axis]!) && Number.isFinite(velocity);
      }
      if (!isFinite) this.resetParticle(x);
    }
  }
}
