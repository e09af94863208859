#pragma once

// The triangle's intermediate quantities that its drawing reads (Statements::let under an
// id, Working::quantity): neither a shown result nor an input.

namespace geo::family::triangle {

enum Quantity : int {
    ThirdSide, // the side opposite the angle typed (by two sides and the angle between them)
    OtherLeg,  // the right triangle's leg b (by side a and angle A)
};

} // namespace geo::family::triangle
