/*
 * Declares functions that each build a clip and return it by value; the manner or direction they
 * take is worked into the keys or the gait.
 */
#pragma once

#include "art/motion/graphs.h"
#include "engine/animation/animator_graph.h"

// The clips of people, which the graphs string together.
namespace lanista::art::clips {

// A manner without a pose of its own loiters plainly here and walks plainly in Walk.
AnimationClip Idle(Manner manner);
AnimationClip Walk(Manner manner);
AnimationClip Run();
AnimationClip Die();

AnimationClip LieDown();
AnimationClip Sleep();
AnimationClip GetUp();
AnimationClip SitOnToilet();

AnimationClip StrikePost();
AnimationClip ParryPost();
AnimationClip PushUps();
AnimationClip SitUps();
AnimationClip Squats();
AnimationClip StarJumps();

AnimationClip Guard();
AnimationClip GuardedWalk(Vec3 way);
// From here to LeapingCut, the attacks raise Attack1AnimationEvent to Attack6AnimationEvent in
// this order.
AnimationClip OverheadCut();
AnimationClip ForehandSlash();
AnimationClip Thrust();
AnimationClip BackhandSlash();
AnimationClip RisingStab();
AnimationClip LeapingCut();
// From here to HitInTheBelly, the clips play once, from guard back to guard.
AnimationClip BeatShield();
AnimationClip Roar();
AnimationClip Dodge();
AnimationClip Block();
AnimationClip HitInTheHead();
AnimationClip HitInTheBelly();
AnimationClip Victory();

AnimationClip Build();
AnimationClip Forge();
AnimationClip PlayFlute();
AnimationClip StandWithYoke();
AnimationClip WalkWithYoke();
AnimationClip SplitLogs();
AnimationClip Mine();
AnimationClip ThrowDie();
AnimationClip BlowKiss();

}  // namespace lanista::art::clips
